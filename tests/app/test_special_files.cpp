// What lies at game.json or results.txt is opened only when it is a regular
// file: a FIFO (whose open would wait for a writer for good), a directory, a
// link to /dev/zero (endless bytes) or a dangling link is renamed aside as
// itself, the player is told, and a regular file takes its place. Each row
// would hang the suite, not fail it, if an open blocked: CTest's timeout
// ends it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "MessageRecorder.h"
#include "store/GameStore.h"
#include "model/Game.h"
#include "model/Random.h"
#include "store/RecordFile.h"

namespace {

// Makes the special file; false where the system has none of its kind.
bool MakeSpecial(const QString& kind, const QString& path, const QString& folder)
{
#ifndef Q_OS_WIN
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("directory"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("zero"))
        return symlink("/dev/zero", name.constData()) == 0;
    return symlink(QFile::encodeName(folder + QStringLiteral("/nowhere/gone")).constData(), name.constData()) == 0;
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
    Q_UNUSED(folder);
    return false;
#endif
}

// Whether what lies at path (not followed) is still the special file made.
bool IsKind(const QString& kind, const QString& path)
{
#ifndef Q_OS_WIN
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    if (kind == QLatin1String("fifo"))
        return S_ISFIFO(info.st_mode);
    if (kind == QLatin1String("directory"))
        return S_ISDIR(info.st_mode) && QDir(path).isEmpty();
    return S_ISLNK(info.st_mode);
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
    return false;
#endif
}

bool IsRegular(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

} // namespace

class TestSpecialFiles : public QObject {
    Q_OBJECT
private slots:
    void savedGame_data() { Kinds(); }
    void savedGame()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("game.json"));
        if (!MakeSpecial(kind, path, folder.path()))
            QSKIP("no such special file on this system");
        MessageRecorder messages;
        ClockRandom random(1);
        TGame game(random);
        TGameStore store(path);
        store.Start(game);
        // Set aside as itself, and said so, naming where it went.
        QVERIFY(store.MovedTo() != path && !store.MovedTo().isEmpty());
        QVERIFY2(IsKind(kind, store.MovedTo()), qPrintable(store.MovedTo()));
        QCOMPARE(messages.Texts.size(), 1);
        QVERIFY(messages.Texts[0].contains(QDir::toNativeSeparators(store.MovedTo())));
        // The new game is saved as a regular file in its place.
        game.NewGame(4, TLevel::None);
        QVERIFY(store.Flush());
        QVERIFY(IsRegular(path));
    }

    void record_data() { Kinds(); }
    void record()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("results.txt"));
        if (!MakeSpecial(kind, path, folder.path()))
            QSKIP("no such special file on this system");
        QString firstAside;
        {
            TRecordFile file(path);
            QVERIFY(file.Read().Results.empty());
            firstAside = file.MovedTo();
            QVERIFY2(IsKind(kind, firstAside), qPrintable(firstAside));
        }
        // Appended to only as a regular file: no line goes into the FIFO,
        // the directory, /dev/zero or wherever the link pointed. The second
        // one set aside in the same second does not replace the first.
        QVERIFY(MakeSpecial(kind, path, folder.path()));
        TRecordFile file(path);
        TResult result;
        result.When = "2026-12-18T01:02:03Z";
        result.Cols = 5;
        result.Rows = 4;
        QVERIFY(file.Append(result));
        QVERIFY(file.MovedTo() != firstAside);
        QVERIFY(IsKind(kind, file.MovedTo()));
        QVERIFY(IsKind(kind, firstAside));
        QVERIFY(IsRegular(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(),
                 QByteArray("when=2026-12-18T01:02:03Z size=5x4 level=zufall ms=0 solved=0 hint=0 undo=0\n"));
    }

private:
    static void Kinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a directory") << QStringLiteral("directory");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("a dangling link") << QStringLiteral("dangling");
    }
};

QTEST_GUILESS_MAIN(TestSpecialFiles)
#include "test_special_files.moc"
