// The writer of the game file on its own thread: the newest snapshot reaches
// the disk, snapshots that wait behind a write are passed over for the
// newest, nothing waiting is lost when the writer goes, a failed write is
// told, and a process killed at any moment leaves a whole game in the file.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "WrittenGames.h"
#include "store/GameWriter.h"
#include "model/SavedGame.h"

namespace {
std::optional<TGameRecord> ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadSavedGame(file.readAll());
}

// The writes a writer told of, in order; a write can be held until released.
class Writes {
public:
    TGameWriter::Done Hook()
    {
        return [this](std::uint64_t number, bool written) {
            std::unique_lock lock(mutex_);
            told_.emplace_back(number, written);
            changed_.notify_all();
            changed_.wait(lock, [this] { return !holding_; });
        };
    }
    void Hold() { holding_ = true; }
    void Release()
    {
        {
            const std::lock_guard lock(mutex_);
            holding_ = false;
        }
        changed_.notify_all();
    }
    // Waits until count writes were told.
    void WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, count] { return told_.size() >= count; });
    }
    std::vector<std::pair<std::uint64_t, bool>> Told()
    {
        const std::lock_guard lock(mutex_);
        return told_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::uint64_t, bool>> told_;
    bool holding_ = false;
};
} // namespace

class GameWriterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QString path;
    std::vector<TGameSnapshot> games;
    // What each of them comes to in the file.
    std::vector<TGameRecord> records;

private slots:
    void initTestCase()
    {
        games = WrittenGames();
        for (const TGameSnapshot& game : games)
            records.push_back(game.Record());
    }
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        path = folder->filePath(QStringLiteral("game.json"));
    }

    // Nothing handed over: nothing to wait for, nothing written. Then each
    // flush finds the newest snapshot on disk, numbered in the order given.
    void newestOnDisk()
    {
        TGameWriter writer(path);
        QVERIFY(writer.Flush());
        QCOMPARE(writer.Written(), std::uint64_t(0));
        QVERIFY(!QFile::exists(path));
        for (std::uint64_t n = 1; n <= 6; ++n) {
            QCOMPARE(writer.Write(games[n % games.size()]), n);
            QVERIFY(writer.Flush());
            QCOMPARE(writer.Written(), n);
            const std::optional<TGameRecord> read = ReadBack(path);
            QVERIFY(read && *read == records[n % games.size()]);
        }
    }

    // While one write is held, nine snapshots wait: only the last of them is
    // written after it, and the file holds it.
    void onlyTheNewestOfTheWaiting()
    {
        Writes writes;
        writes.Hold();
        TGameWriter writer(path, writes.Hook());
        writer.Write(games[0]);
        writes.WaitFor(1);
        for (std::size_t i = 1; i <= 9; ++i)
            writer.Write(games[i % games.size()]);
        writes.Release();
        QVERIFY(writer.Flush());
        const std::vector<std::pair<std::uint64_t, bool>> told{{1, true}, {10, true}};
        QCOMPARE(writes.Told(), told);
        QCOMPARE(writer.Written(), std::uint64_t(10));
        const std::optional<TGameRecord> read = ReadBack(path);
        QVERIFY(read && *read == records[9 % games.size()]);
    }

    // A writer that goes writes what still waits first.
    void nothingLostAtTheEnd()
    {
        Writes writes;
        writes.Hold();
        {
            TGameWriter writer(path, writes.Hook());
            writer.Write(games[0]);
            writes.WaitFor(1);
            writer.Write(games[1]);
            writer.Write(games[2]);
            writes.Release();
        }
        const std::optional<TGameRecord> read = ReadBack(path);
        QVERIFY(read && *read == records[2]);
        const std::vector<std::pair<std::uint64_t, bool>> told{{1, true}, {3, true}};
        QCOMPARE(writes.Told(), told);
    }

    // A file where the folder would be: each write fails and is told, the
    // flush says so, and nothing counts as written; once the way is free,
    // the next snapshot is written.
    void failedWrites()
    {
        const QString blocker = folder->filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Writes writes;
        TGameWriter writer(blocker + QStringLiteral("/game.json"), writes.Hook());
        writer.Write(games[0]);
        QVERIFY(!writer.Flush());
        writer.Write(games[1]);
        QVERIFY(!writer.Flush());
        QCOMPARE(writer.Written(), std::uint64_t(0));
        const std::vector<std::pair<std::uint64_t, bool>> failed{{1, false}, {2, false}};
        QCOMPARE(writes.Told(), failed);

        QVERIFY(QFile::remove(blocker));
        writer.Write(games[2]);
        QVERIFY(writer.Flush());
        QCOMPARE(writer.Written(), std::uint64_t(3));
        const std::optional<TGameRecord> read = ReadBack(blocker + QStringLiteral("/game.json"));
        QVERIFY(read && *read == records[2]);
    }

    // A program that writes one game after another, read all the while and
    // killed at moments drawn at random: the file always holds one of its
    // games whole, whenever it is read.
    void killedWhileWriting()
    {
        ClockRandom draw(2026);
        int reads = 0;
        for (int run = 0; run < 12; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(QUORVANE_WRITE_FOREVER), {path});
            QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
            QVERIFY(writer.waitForReadyRead(20000));
            QCOMPARE(writer.readLine().trimmed(), QByteArray("written"));
            QElapsedTimer running;
            running.start();
            const int kill = draw.Next(60);
            do {
#ifdef Q_OS_WIN
                // Windows keeps a file that is open from being replaced: a
                // reader here would make the writer's commit fail.
                QTest::qSleep(1);
#else
                const std::optional<TGameRecord> read = ReadBack(path);
                QVERIFY2(read, qPrintable(QStringLiteral("run %1, read %2 while writing").arg(run).arg(reads)));
                QVERIFY(std::find(records.begin(), records.end(), *read) != records.end());
                ++reads;
#endif
            } while (running.elapsed() < kill);
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            const std::optional<TGameRecord> read = ReadBack(path);
            QVERIFY2(read, qPrintable(QStringLiteral("run %1, after the kill").arg(run)));
            QVERIFY(std::find(records.begin(), records.end(), *read) != records.end());
        }
        qInfo("%d reads while writing", reads);
    }
};

QTEST_GUILESS_MAIN(GameWriterTest)
#include "test_game_writer.moc"
