// The game's writes on a real full disk: a small tmpfs mounted as the data
// folder and filled to the last page. The old saved game stays byte for byte,
// the player is told once, the next write once there is room succeeds, and a
// result that could not be recorded waits and is appended later. Needs root
// to mount; skips where mounting is refused (and on Windows).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "MessageRecorder.h"
#include "PlayedGames.h"
#include "store/GameStore.h"
#include "store/GameWriter.h"
#include "model/Game.h"
#include "model/SavedGame.h"
#include "store/RecordFile.h"

namespace {

// A tmpfs of 64 KiB mounted on a folder of its own, unmounted at the end.
class TSmallDisk {
public:
    TSmallDisk()
    {
#ifndef Q_OS_WIN
        if (!folder_.isValid())
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                     QStringLiteral("tmpfs"), folder_.path()});
        mounted_ = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        refusal_ = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
#endif
    }
    ~TSmallDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_.path()});
    }
    bool Mounted() const { return mounted_; }
    QString Refusal() const { return refusal_; }
    QString File(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // Takes every free page: the next write that needs a page fails.
    void Fill()
    {
        QFile filler(File(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        // And the last bytes of the last page.
        while (filler.write("x", 1) == 1) {
        }
    }
    void Free() { QVERIFY(QFile::remove(File(QStringLiteral("filler")))); }
    // The whole file system read-only, as a folder the player may not write
    // is to the game (root ignores a folder's permissions; not a mount's).
    void ReadOnly(bool readOnly)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-o"), readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"),
                                    folder_.path()}),
                 0);
    }
    // What lies in the folder besides the filler.
    QStringList Entries() const
    {
        QStringList names = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString refusal_ = QStringLiteral("not on Windows");
};

#define REQUIRE_DISK(disk)                                                                                             \
    if (!(disk).Mounted())                                                                                             \
    QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here (mounting needs root on Linux): ") + (disk).Refusal()))

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The system's reasons as Qt words them, in the language of the run (asked
// once the application has set the locale).
#define NoSpace qt_error_string(ENOSPC)
#define ReadOnlyDisk qt_error_string(EROFS)

TResult Result(std::int64_t ms, bool solved)
{
    TResult result;
    result.When = "2026-12-18T01:02:03Z";
    result.Cols = 6;
    result.Rows = 5;
    result.Milliseconds = ms;
    result.Solved = solved;
    return result;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void writerKeepsTheOldFile()
    {
        TSmallDisk disk;
        REQUIRE_DISK(disk);
        const QString path = disk.File(QStringLiteral("game.json"));
        ClockRandom random(4);
        TGame game(random);
        game.NewGame(4, TLevel::None);
        TGameWriter writer(path);
        writer.Write(game.Snapshot());
        QVERIFY(writer.Flush());
        const QByteArray good = Bytes(path);
        QVERIFY(good.size() > 100);

        disk.Fill();
        ClockRandom walk(7);
        for (int i = 0; i < 3; ++i) {
            for (int s = 0; s < 20; ++s)
                RandomStep(game, walk);
            const std::uint64_t number = writer.Write(game.Snapshot());
            QVERIFY(!writer.Flush());
            QVERIFY(writer.Written() < number);
            QCOMPARE(writer.Failure(), NoSpace);
            QCOMPARE(Bytes(path), good);
            // No temporary file is left behind to take the room.
            QCOMPARE(disk.Entries(), QStringList{QStringLiteral("game.json")});
        }

        disk.Free();
        const std::uint64_t number = writer.Write(game.Snapshot());
        QVERIFY(writer.Flush());
        QCOMPARE(writer.Written(), number);
        // The newest game, whole.
        QCOMPARE(Bytes(path), WriteSavedGame(game.Snapshot().Record()));
    }

    void storeTellsOnceAndWritesOnceThereIsRoom()
    {
        TSmallDisk disk;
        REQUIRE_DISK(disk);
        const QString path = disk.File(QStringLiteral("game.json"));
        MessageRecorder messages;
        ClockRandom random(5);
        TGame game(random);
        TGameStore store(path);
        store.Start(game);
        game.NewGame(5, TLevel::None);
        QVERIFY(store.Flush());
        const QByteArray good = Bytes(path);

        disk.Fill();
        ClockRandom walk(11);
        for (int s = 0; s < 30; ++s) {
            RandomStep(game, walk);
            QVERIFY(!store.Flush());
            QCoreApplication::processEvents();
        }
        QCOMPARE(Bytes(path), good);
        QCOMPARE(messages.Texts.size(), 1);
        // The file by name, the system's reason, and the truth: the file stays
        // as it was, and the game tries again.
        QVERIFY2(messages.Texts[0].contains(QDir::toNativeSeparators(path)) && messages.Texts[0].contains(NoSpace) &&
                     messages.Texts[0].contains(QStringLiteral("bleibt, wie sie zuletzt gespeichert wurde")) &&
                     !messages.Texts[0].contains(QStringLiteral("nächsten Start")),
                 qPrintable(messages.Texts[0]));

        disk.Free();
        RandomStep(game, walk);
        QVERIFY(store.Flush());
        QCOMPARE(Bytes(path), WriteSavedGame(game.Snapshot().Record()));
        // Full again: the same reason is not said twice.
        disk.Fill();
        RandomStep(game, walk);
        QVERIFY(!store.Flush());
        QCoreApplication::processEvents();
        QCOMPARE(messages.Texts.size(), 1);
        disk.Free();
    }

    void recordKeepsAResultUntilThereIsRoom()
    {
        TSmallDisk disk;
        REQUIRE_DISK(disk);
        const QString path = disk.File(QStringLiteral("results.txt"));
        disk.Fill();
        {
            TRecordFile record(path);
            QVERIFY(!record.Append(Result(61000, true)));
            QCOMPARE(record.Failure(), NoSpace);
            QCOMPARE(record.Waiting().size(), std::size_t{1});
            // Nothing of the line is on disk, not even a part.
            QVERIFY(!QFile::exists(path) || Bytes(path).isEmpty());
            // Counted all the same.
            QCOMPARE(record.Read().Results.size(), std::size_t{1});
            QVERIFY(!record.Append(Result(0, false)));
            QCOMPARE(record.Read().Results.size(), std::size_t{2});

            disk.Free();
            QVERIFY(record.Append(Result(5000, true)));
            QVERIFY(record.Waiting().empty());
            QCOMPARE(QString::fromLatin1(Bytes(path)),
                     QStringLiteral("when=2026-12-18T01:02:03Z size=6x5 level=zufall ms=61000 solved=1 hint=0 undo=0\n"
                                    "when=2026-12-18T01:02:03Z size=6x5 level=zufall ms=0 solved=0 hint=0 undo=0\n"
                                    "when=2026-12-18T01:02:03Z size=6x5 level=zufall ms=5000 solved=1 hint=0 undo=0\n"));
        }
        // A result still waiting when the game ends is tried once more.
        QVERIFY(QFile::remove(path));
        disk.Fill();
        {
            TRecordFile record(path);
            QVERIFY(!record.Append(Result(7000, true)));
            disk.Free();
        }
        QCOMPARE(QString::fromLatin1(Bytes(path)),
                 QStringLiteral("when=2026-12-18T01:02:03Z size=6x5 level=zufall ms=7000 solved=1 hint=0 undo=0\n"));
    }

    void readOnlyFolder()
    {
        TSmallDisk disk;
        REQUIRE_DISK(disk);
        const QString path = disk.File(QStringLiteral("game.json"));
        ClockRandom random(6);
        {
            TGame game(random);
            TGameStore store(path);
            store.Start(game);
            game.NewGame(6, TLevel::None);
            ClockRandom walk(3);
            for (int s = 0; s < 10; ++s)
                RandomStep(game, walk, false);
            QVERIFY(store.Flush());
        }
        const QByteArray good = Bytes(path);
        disk.ReadOnly(true);
        {
            // Resumed; its start's save fails, and says so once, with Qt's
            // reason ("Existing file … is not writable").
            MessageRecorder messages;
            TGame game(random);
            TGameStore store(path);
            store.Start(game);
            QCOMPARE(messages.Texts.size(), 1);
            QVERIFY2(!messages.Texts[0].contains(QStringLiteral("()")) &&
                         messages.Texts[0].contains(QDir::toNativeSeparators(path)),
                     qPrintable(messages.Texts[0]));
            ClockRandom walk(4);
            for (int s = 0; s < 10; ++s) {
                RandomStep(game, walk, false);
                QVERIFY(!store.Flush());
                QCoreApplication::processEvents();
            }
            QCOMPARE(messages.Texts.size(), 1);
            QCOMPARE(Bytes(path), good);
            // Writable again: the next step is on disk, without a word.
            disk.ReadOnly(false);
            RandomStep(game, walk, false);
            QVERIFY(store.Flush());
            QCoreApplication::processEvents();
            QCOMPARE(messages.Texts.size(), 1);
            QCOMPARE(Bytes(path), WriteSavedGame(game.Snapshot().Record()));
        }

        // A damaged file that cannot be moved aside: the message says it
        // stays where it is, and nothing is written over it.
        {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("{\"format\": \"quorvane\", \"version\": 1, \"cut");
        }
        const QByteArray damaged = Bytes(path);
        disk.ReadOnly(true);
        {
            MessageRecorder messages;
            TGame game(random);
            TGameStore store(path);
            store.Start(game);
            game.NewGame(4, TLevel::None);
            QCOMPARE(store.Save(game), std::uint64_t{0});
            QVERIFY(!store.Flush());
            QCoreApplication::processEvents();
            QCOMPARE(messages.Texts.size(), 1);
            QVERIFY2(messages.Texts[0].contains(QDir::toNativeSeparators(path)) &&
                         messages.Texts[0].contains(QStringLiteral("nicht beiseitegelegt")) &&
                         !messages.Texts[0].contains(QStringLiteral("liegt jetzt unter")),
                     qPrintable(messages.Texts[0]));
            QCOMPARE(store.MovedTo(), path);
            QCOMPARE(Bytes(path), damaged);
        }

        // The record: a result waits while the folder is read-only.
        const QString results = disk.File(QStringLiteral("results.txt"));
        {
            TRecordFile record(results);
            QVERIFY(!record.Append(Result(42000, true)));
            QCOMPARE(record.Failure(), ReadOnlyDisk);
            disk.ReadOnly(false);
            QCOMPARE(record.Read().Results.size(), std::size_t{1});
            QVERIFY(record.Waiting().empty());
        }
        QCOMPARE(QString::fromLatin1(Bytes(results)),
                 QStringLiteral("when=2026-12-18T01:02:03Z size=6x5 level=zufall ms=42000 solved=1 hint=0 undo=0\n"));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "test_full_disk.moc"
