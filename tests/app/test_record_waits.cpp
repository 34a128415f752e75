// A solve on a full disk in the real window: the congratulation comes, the
// player is told once that the result cannot be recorded (naming
// results.txt), "Statistik" counts it all the same, and the next result,
// once there is room, brings both lines into the file. The data folder is a
// small tmpfs mounted for the suite; skipped where mounting is refused.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "WindowFixture.h"
#include "ui/aids/Results.h"

namespace {
const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");

QString Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void Fill()
{
    QFile filler(Folder() + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

QStringList Lines()
{
    QFile file(Folder() + QStringLiteral("/results.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

class RecordWaitsTest : public QObject {
    Q_OBJECT
    OpenedWindow opened;
    bool mounted = false;

    void Solve()
    {
        const Covering covering = CoveringOf(*opened.window);
        QVERIFY(!covering.empty());
        for (const Placement& p : covering)
            LayByKeys(*opened.window, p.c1, p.r1, p.c2, p.r2);
        QVERIFY(ShownGame(*opened.window).Complete());
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("no tmpfs on Windows");
#endif
        QStandardPaths::setTestModeEnabled(true);
        QDir(Folder()).removeRecursively();
        QVERIFY(QDir().mkpath(Folder()));
        mounted = Run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                QStringLiteral("size=64k"), QStringLiteral("tmpfs"), Folder()});
        if (!mounted)
            QSKIP("no tmpfs can be mounted here (mounting needs root)");
    }
    void cleanupTestCase()
    {
        opened.Close();
        if (mounted)
            Run(QStringLiteral("umount"), {QStringLiteral("-l"), Folder()});
    }

    void aSolveOnAFullDiskWaitsForRoom()
    {
        QVERIFY(opened.Open(21));
        opened.window->newPuzzleButton->click();
        Fill();
        Solve();
        QCOMPARE(opened.messages->Texts.size(), 2);
        QCOMPARE(opened.messages->Texts[0], Congratulation);
        const QString told = opened.messages->Texts[1];
        QVERIFY2(told.contains(QDir::toNativeSeparators(Folder() + QStringLiteral("/results.txt"))) &&
                     told.contains(qt_error_string(ENOSPC)),
                 qPrintable(told));
        QVERIFY(Lines().isEmpty());
        // Counted where the player looks.
        TResults* results = opened.window->findChild<TResults*>();
        QVERIFY(results);
        QCOMPARE(results->Read().Results.size(), std::size_t{1});

        // Still full: the next solve waits too, and is not said again.
        opened.window->newPuzzleButton->click();
        Solve();
        QCOMPARE(opened.messages->Texts.size(), 3);
        QCOMPARE(opened.messages->Texts[2], Congratulation);
        QVERIFY(Lines().isEmpty());

        // Room again: the next result brings the ones that waited.
        QVERIFY(QFile::remove(Folder() + QStringLiteral("/filler")));
        opened.window->newPuzzleButton->click();
        Solve();
        const QStringList lines = Lines();
        QCOMPARE(lines.size(), 3);
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("when=")) && line.contains(QStringLiteral(" solved=1 ")),
                     qPrintable(line));
        QCOMPARE(opened.messages->Texts.size(), 4);
    }
};

QTEST_MAIN(RecordWaitsTest)
#include "test_record_waits.moc"
