// The game file: games of every kind of step saved and resumed equal, with
// the same undo and redo; damaged files set aside byte for byte with the one
// message and a new puzzle; a file that cannot be written; and the start of
// the real window from a saved game. Every file lies in a folder of its own.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "CodeFixtures.h"
#include "GameState.h"
#include "MessageRecorder.h"
#include "PlayedGames.h"
#include "WindowFixture.h"
#include "app/Session.h"
#include "store/GameStore.h"
#include "model/Code.h"
#include "model/SavedGame.h"

namespace {
const QString Unreadable = QStringLiteral("Das gespeicherte Spiel konnte nicht gelesen werden; es liegt jetzt unter %1.");

// A game of rows played for steps random steps from seed.
void Play(TGame& game, std::uint32_t seed, int rows, int steps, bool commands = true)
{
    game.NewGame(rows, TLevel::None);
    ClockRandom walk(seed);
    for (int i = 0; i < steps; ++i)
        RandomStep(game, walk, commands);
}

QByteArray Hash(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The files beside the game file, the game file's own name left out.
QStringList Aside(const QDir& folder)
{
    return folder.entryList({QStringLiteral("game-*.bad.json")}, QDir::Files);
}
} // namespace

class SavedGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QString path;

    // A saved game of the given play, as the store writes it.
    QByteArray SavedBytes(std::uint32_t seed, int rows, int steps, bool commands = false)
    {
        ClockRandom random(seed);
        TGame game(random);
        Play(game, seed, rows, steps, commands);
        return WriteSavedGame(game.Record());
    }

    // A first start on the file: the window at 7 x 6 and "Mittel", played
    // by play, then closed, its game left saved.
    void FirstStart(std::uint32_t seed, const std::function<void(TGame&)>& play)
    {
        TGameStore store(path);
        ClockRandom random(seed);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        window.sizeGroup->SetItemIndex(2);
        window.levelGroup->SetItemIndex(2);
        play(window.Session().Game());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        path = folder->filePath(QStringLiteral("game.json"));
    }

    // A change is saved before anyone hears of it: a listener that waits for
    // the player, as the congratulation's box does, holds back no save. Even
    // the first listener finds each lay on disk once the writer is done.
    void savedBeforeItIsTold()
    {
        TGameStore store(path);
        ClockRandom random(31);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        TGame& game = window.Session().Game();
        std::vector<std::size_t> onDisk;
        game.Listen(
            [&](const TGameChange& change) {
                if (change.Kind != TChange::Laid)
                    return;
                QVERIFY(store.Flush());
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const std::optional<TGameRecord> record = ReadSavedGame(file.readAll());
                QVERIFY(record);
                onDisk.push_back(record->Present);
            },
            false, TGame::TPhase::First);
        const std::vector<TPlacement> tiling = game.Puzzle().Tiling;
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY(game.Lay(tiling[i].Anchor, tiling[i].Partner).Changed());
        QCOMPARE(onDisk, (std::vector<std::size_t>{1, 2, 3}));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("steps");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<bool>("commands");
        QTest::newRow("a fresh game") << 4 << 0 << 1u << true;
        QTest::newRow("a few lays and marks, 5 x 4") << 4 << 12 << 2u << false;
        QTest::newRow("every kind of step, 6 x 5") << 5 << 150 << 3u << true;
        QTest::newRow("every kind of step, 10 x 9") << 9 << 300 << 4u << true;
        QTest::newRow("without the commands, 8 x 7") << 7 << 400 << 5u << false;
        // More steps than the record keeps: the oldest go into its base.
        QTest::newRow("past the record's bound, 7 x 6") << 6 << 3000 << 6u << false;
    }
    // Saved, read and resumed, the game is the same, and so is every state
    // undo and redo lead to from there.
    void roundTrip()
    {
        QFETCH(int, rows);
        QFETCH(int, steps);
        QFETCH(uint, seed);
        QFETCH(bool, commands);
        ClockRandom random(seed);
        TGame saved(random);
        Play(saved, seed, rows, steps, commands);
        QString why;
        const std::optional<TGameRecord> read = ReadSavedGame(WriteSavedGame(saved.Record()), &why);
        QVERIFY2(read, qPrintable(why));
        QVERIFY(*read == saved.Record());
        ClockRandom other(seed + 1000);
        TGame resumed(other);
        QVERIFY(resumed.Resume(*read));
        QCOMPARE(GameDifference(resumed, saved), QString());
        QCOMPARE(resumed.Rating(), saved.Rating());
        QCOMPARE(int(resumed.Level()), int(saved.Level()));
        QVERIFY(resumed.Facts() == saved.Facts());
        const std::size_t back = saved.UndoSteps();
        for (std::size_t i = 0; i < back; ++i) {
            QCOMPARE(int(resumed.Undo().Kind), int(saved.Undo().Kind));
            QCOMPARE(GameDifference(resumed, saved), QString());
        }
        while (saved.RedoSteps() > 0) {
            QCOMPARE(int(resumed.Redo().Kind), int(saved.Redo().Kind));
            QCOMPARE(GameDifference(resumed, saved), QString());
        }
    }

    void undoThenReset_data()
    {
        QTest::addColumn<QString>("steps");
        // L n lays the hidden tiling's domino n, T n takes it off, U undoes,
        // R resets, S shows the solution.
        QTest::newRow("lays undone") << "L0 L3 U U";
        QTest::newRow("a take-off undone") << "L0 L2 T2 U U U";
        QTest::newRow("a reset undone") << "L0 L1 R U U U";
        QTest::newRow("the solution undone") << "L4 S U U";
    }
    // Undo brings back the cells as they were before the step, in a resumed
    // game as in the one that was saved: a reset after it, of a board with
    // nothing on it, records a step in both or in neither, and keeps the
    // steps to redo alike.
    void undoThenReset()
    {
        QFETCH(QString, steps);
        ClockRandom random(5);
        TGame saved(random);
        saved.NewGame(4, TLevel::None);
        const std::vector<TPlacement> hidden = saved.Puzzle().Tiling;
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            const TPlacement& p = hidden[std::size_t(step.mid(1).toInt())];
            switch (step[0].toLatin1()) {
            case 'L': QVERIFY(saved.Lay(p.Anchor, p.Partner).Changed()); break;
            case 'T': QVERIFY(saved.TakeOff(p.Anchor).Changed()); break;
            case 'U': QVERIFY(saved.Undo().Changed()); break;
            case 'R': QVERIFY(saved.Reset().Changed()); break;
            case 'S': QVERIFY(saved.ShowSolution().Changed()); break;
            }
        }
        ClockRandom other(6);
        TGame resumed(other);
        const std::optional<TGameRecord> read = ReadSavedGame(WriteSavedGame(saved.Record()));
        QVERIFY(read && resumed.Resume(*read));
        QCOMPARE(GameDifference(resumed, saved), QString());
        const std::size_t redo = saved.RedoSteps();
        saved.Reset();
        resumed.Reset();
        QCOMPARE(GameDifference(resumed, saved), QString());
        QCOMPARE(saved.RedoSteps(), redo);
    }

    // A day's puzzle keeps its date in the file and through the resume, so
    // that on the next day it is still the puzzle of the day it was; a file
    // without one (any earlier game) reads as no day's puzzle.
    void dailyDateKept()
    {
        ClockRandom random(21);
        TGame saved(random);
        Play(saved, 21, 9, 0, false);
        TPuzzleData puzzle = saved.Puzzle();
        QVERIFY(!puzzle.Daily);
        QVERIFY(!WriteSavedGame(saved.Record()).contains("daily"));
        puzzle.Daily = TDate{2026, 12, 17};
        saved.StartPuzzle(puzzle);
        ClockRandom walk(22);
        for (int i = 0; i < 20; ++i)
            RandomStep(saved, walk, false);
        const QByteArray bytes = WriteSavedGame(saved.Record());
        QVERIFY(bytes.contains("\"daily\":\"2026-12-17\""));
        const std::optional<TGameRecord> read = ReadSavedGame(bytes);
        QVERIFY(read);
        QVERIFY(read->Puzzle.Daily == TDate({2026, 12, 17}));
        ClockRandom other(23);
        TGame resumed(other);
        QVERIFY(resumed.Resume(*read));
        QVERIFY(resumed.Daily() == TDate({2026, 12, 17}));
        QCOMPARE(GameDifference(resumed, saved), QString());
        // A new game is no day's puzzle.
        resumed.NewGame(9, TLevel::None);
        QVERIFY(!resumed.Daily());
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = SavedBytes(11, 4, 40);
        const auto replaced = [&good](const char* from, const char* to) {
            QByteArray bytes = good;
            return bytes.replace(from, to);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut after 10 bytes") << good.left(10);
        QTest::newRow("cut in the middle") << good.left(good.size() / 2);
        QTest::newRow("cut before the last byte") << good.left(good.size() - 2);
        QTest::newRow("no JSON at all") << QByteArray("\x00\xff\x13garbage", 10);
        QTest::newRow("a newer version") << replaced("\"version\":1", "\"version\":2");
        QTest::newRow("another program's file") << replaced("quorvane-game", "someone-else");
        QTest::newRow("rows out of range") << replaced("\"rows\":4", "\"rows\":40");
        QTest::newRow("a number out of range") << [&good] {
            QByteArray bytes = good;
            const qsizetype at = bytes.indexOf("\"numbers\":\"") + 11;
            bytes[at] = '9';
            return bytes;
        }();
        QTest::newRow("a tiling that does not fit the numbers") << [&good] {
            QByteArray bytes = good;
            const qsizetype at = bytes.indexOf("\"tiling\":\"") + 10;
            // The first cell's domino turned the other way.
            bytes[at] = bytes[at] == 'R' ? 'D' : 'R';
            return bytes;
        }();
        QTest::newRow("a domino off the board") << replaced("\"laid\":[[1,", "\"laid\":[[6,");
        // One past the border ring, where no cell is kept: the board of 5 x 4
        // has rows 0 to 5 and columns 0 to 6.
        const auto stepAt = [&good](const char* cell) {
            QByteArray bytes = good;
            const qsizetype at = bytes.indexOf("\"steps\":[");
            const qsizetype laid = bytes.indexOf("\"laid\":[[", at) + 9;
            const qsizetype end = bytes.indexOf(",\"", laid);
            return bytes.replace(laid, end - laid + 1, cell);
        };
        QTest::newRow("a step's domino one row past the border") << stepAt("1,6,");
        QTest::newRow("a step's domino one column past the border") << stepAt("7,1,");
        QTest::newRow("an undo record that does not replay") << [&good] {
            // The first step twice: its domino would be laid on itself.
            QByteArray bytes = good;
            const qsizetype start = bytes.indexOf("\"steps\":[") + 9;
            const qsizetype end = bytes.indexOf("},", start) + 2;
            bytes.insert(start, bytes.mid(start, end - start));
            return bytes;
        }();
        QTest::newRow("the present past the steps") << replaced("\"present\":", "\"present\":1");
        QTest::newRow("a huge number") << replaced("\"rows\":4", "\"rows\":1e300");
        QTest::newRow("a day's date that is no date") << replaced("\"format\"", "\"daily\":\"2026-02-30\",\"format\"");
        QTest::newRow("a day's date as a number") << replaced("\"format\"", "\"daily\":20261217,\"format\"");
        QTest::newRow("100 MB") << QByteArray();
    }
    // Each: the one message naming where the file went, the file there byte
    // for byte, and a new puzzle of the size the window starts with.
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        if (QByteArray(QTest::currentDataTag()) == "100 MB") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(100LL * 1024 * 1024));
            file.close();
        } else
            WriteAll(path, bytes);
        const QByteArray before = Hash(ReadAll(path));

        MessageRecorder messages;
        TGameStore store(path);
        ClockRandom random(3);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        const QStringList aside = Aside(QDir(folder->path()));
        QCOMPARE(aside.size(), 1);
        const QString movedTo = folder->filePath(aside.first());
        QCOMPARE(store.MovedTo(), movedTo);
        QCOMPARE(messages.Texts, QStringList{Unreadable.arg(QDir::toNativeSeparators(movedTo))});
        QCOMPARE(Hash(ReadAll(movedTo)), before);
        // A new 6 x 5 puzzle, nothing on it, and it is saved in the file's place.
        QCOMPARE(window.Position().Rows, 5);
        QVERIFY(window.Position().Laid.empty());
        QVERIFY(ReadSavedGame(ReadAll(path)));
    }

    // Closed and started again, the game is where it was: the board, the
    // lists, the groups, the rating, undo and redo.
    void resumedByTheWindow()
    {
        MessageRecorder messages;
        GameState left;
        std::size_t undoSteps = 0;
        TGameRecord record;
        {
            TGameStore store(path);
            ClockRandom random(21);
            TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
            window.sizeGroup->SetItemIndex(3);
            window.levelGroup->SetItemIndex(1);
            ClockRandom walk(22);
            for (int i = 0; i < 60; ++i)
                RandomStep(window.Session().Game(), walk, false);
            QVERIFY(!window.Session().Game().Complete());
            left = StateOf(window);
            undoSteps = window.Session().Game().UndoSteps();
            record = window.Session().Game().Record();
        }
        // Refused lays and a congratulation, maybe; none from the start.
        messages.Texts.clear();
        TGameStore store(path);
        ClockRandom random(99);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        QVERIFY(messages.Texts.isEmpty());
        QCOMPARE(FirstDifference(StateOf(window), left).Where, std::string());
        QCOMPARE(window.sizeGroup->ItemIndex(), 3);
        QCOMPARE(window.levelGroup->ItemIndex(), 1);
        QCOMPARE(window.ratingLabel->text(), RatingText(record.Puzzle.Rating));
        QCOMPARE(window.Session().Game().UndoSteps(), undoSteps);
        QVERIFY(window.Session().Game().Record() == record);
    }

    void notResumed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("solved") << "solved";
        QTest::newRow("solution shown") << "solution";
        QTest::newRow("--new-game") << "new game";
    }
    // A solved game, one whose solution was shown, or a start with
    // --new-game: a new puzzle of the size and level chosen last.
    void notResumed()
    {
        QFETCH(QString, how);
        MessageRecorder messages;
        std::vector<std::int32_t> numbers;
        FirstStart(31, [&](TGame& game) {
            if (how == QLatin1String("solved")) {
                for (const TPlacement& p : game.Puzzle().Tiling)
                    game.Lay(p.Anchor, p.Partner);
                QVERIFY(game.Complete());
            } else if (how == QLatin1String("solution")) {
                game.ShowSolution();
                game.Undo();
            } else
                game.Lay(game.Puzzle().Tiling.front().Anchor, game.Puzzle().Tiling.front().Partner);
            numbers = game.Puzzle().Numbers;
        });
        if (QTest::currentTestFailed())
            return;
        TGameStore store(path);
        ClockRandom random(32);
        TMainWindow window(&random, nullptr,
                     [&store, how](TGame& game) { store.Start(game, how == QLatin1String("new game")); });
        QVERIFY(window.Session().Game().Puzzle().Numbers != numbers);
        QVERIFY(window.Position().Laid.empty());
        QCOMPARE(window.Position().Rows, 6);
        QCOMPARE(window.sizeGroup->ItemIndex(), 2);
        QCOMPARE(window.levelGroup->ItemIndex(), 2);
        QCOMPARE(int(window.Session().Game().Level()), int(TLevel::Mittel));
        QCOMPARE(messages.Texts.filter(QStringLiteral("gespeichert")), QStringList());
    }

    void replacedAtTheStart_data()
    {
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<int>("laid");
        QTest::addColumn<QStringList>("lines");
        const QStringList left{QStringLiteral("size=7x6 level=mittel ms=65000 solved=0 hint=1 undo=1")};
        QTest::newRow("--new-game over a started game") << false << 2 << left;
        QTest::newRow("--puzzle over a started game") << true << 2 << left;
        // A domino laid and taken back by undo: started all the same.
        QTest::newRow("--new-game over a game whose domino was undone")
            << false << 1 << QStringList{QStringLiteral("size=7x6 level=mittel ms=65000 solved=0 hint=1 undo=1")};
        QTest::newRow("--new-game over a game not started") << false << 0 << QStringList();
        QTest::newRow("--puzzle over a game not started") << true << 0 << QStringList();
    }
    // An unfinished saved game that --new-game or --puzzle replaces is left
    // for the new puzzle as in play: a started one gets its line in the
    // record of results, with its time and help, and one not started none.
    void replacedAtTheStart()
    {
        QFETCH(bool, byCode);
        QFETCH(int, laid);
        QFETCH(QStringList, lines);
        const QString results =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.txt");
        QFile::remove(results);
        MessageRecorder messages;
        std::vector<std::int32_t> numbers;
        FirstStart(51, [&](TGame& game) {
            const std::vector<TPlacement>& tiling = game.Puzzle().Tiling;
            for (int i = 0; i < laid; ++i)
                game.Lay(tiling[std::size_t(i)].Anchor, tiling[std::size_t(i)].Partner);
            if (laid > 0) {
                game.Undo();
                game.UseHint();
            }
            game.AddPlayTime(65'000);
            numbers = game.Puzzle().Numbers;
        });
        QVERIFY(!QFile::exists(results));
        TGameStore store(path);
        ClockRandom random(52);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game, true); });
        const TCodeCheck code = ReadCode(ValidCodes.front());
        if (byCode)
            window.StartFromCode(code);
        QVERIFY(window.Session().Game().Puzzle().Numbers != numbers);
        if (byCode)
            QVERIFY(window.Session().Game().Puzzle().Numbers == code.Numbers);
        QStringList written;
        QFile file(results);
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    // The moment it was written is the machine's.
                    written << QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
        QCOMPARE(written, lines);
        QCOMPARE(messages.Texts, QStringList());
    }

    // A folder that cannot be made: play goes on, and the player is told once.
    void cannotWrite()
    {
        const QString blocker = folder->filePath(QStringLiteral("blocker"));
        WriteAll(blocker, "a file where the folder would be");
        MessageRecorder messages;
        TGameStore store(blocker + QStringLiteral("/game.json"));
        ClockRandom random(41);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        ClockRandom walk(42);
        for (int i = 0; i < 20; ++i)
            RandomStep(window.Session().Game(), walk, false);
        QCOMPARE(messages.Texts.size(), 1);
        QVERIFY2(messages.Texts.first().contains(QStringLiteral("nicht")) &&
                     messages.Texts.first().contains(QDir::toNativeSeparators(blocker)),
                 qPrintable(messages.Texts.first()));
        QVERIFY(window.Session().Game().UndoSteps() > 0);
    }

    // The program's start: the first game's save is waited for just before
    // the window shows, not as it is made, and a write that fails is told
    // then, once.
    void startWaitedForLater_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("a folder that takes it") << true;
        QTest::newRow("a folder that cannot be made") << false;
    }
    void startWaitedForLater()
    {
        QFETCH(bool, writable);
        const QString blocker = folder->filePath(QStringLiteral("blocker"));
        WriteAll(blocker, "a file where the folder would be");
        const QString file = writable ? path : blocker + QStringLiteral("/game.json");
        MessageRecorder messages;
        ClockRandom random(81);
        TSession session(random);
        session.KeepGame(file, false);
        TMainWindow window(session);
        // Built and drawn with the first game, which no one has waited for yet.
        QVERIFY(session.Game().Position().Rows > 0);
        QCOMPARE(messages.Texts.size(), 0);
        session.FirstGameSaved();
        if (writable) {
            QVERIFY(ReadSavedGame(ReadAll(file)) == session.Game().Record());
            QCOMPARE(messages.Texts, QStringList());
        } else {
            QCOMPARE(messages.Texts.size(), 1);
            QVERIFY2(messages.Texts.first().contains(QDir::toNativeSeparators(blocker)), qPrintable(messages.Texts.first()));
        }
        // Waited for once: a later call waits for nothing and tells nothing.
        session.FirstGameSaved();
        QCOMPARE(messages.Texts.size(), writable ? 0 : 1);
    }

    // Steps do not wait for the disk, but Flush does: then the file holds the
    // game as it stands, and Written() has reached the last step's number.
    void flushedSteps()
    {
        TGameStore store(path);
        ClockRandom random(61);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        // The start's game is on disk before the window shows.
        QVERIFY(store.Written() > 0);
        QVERIFY(ReadSavedGame(ReadAll(path)) == window.Session().Game().Record());
        ClockRandom walk(62);
        for (int i = 0; i < 30; ++i) {
            RandomStep(window.Session().Game(), walk);
            QVERIFY(store.Flush());
            QVERIFY2(ReadSavedGame(ReadAll(path)) == window.Session().Game().Record(), qPrintable(QString::number(i)));
        }
        const std::uint64_t number = store.Save(window.Session().Game());
        QVERIFY(number > 1);
        QVERIFY(store.Flush());
        QCOMPARE(store.Written(), number);
    }

    // The folder goes away during play: the player is told once, between
    // steps, and play goes on; when it is back, the game is saved again.
    void cannotWriteLater()
    {
        const QString inner = folder->filePath(QStringLiteral("inner"));
        MessageRecorder messages;
        TGameStore store(inner + QStringLiteral("/game.json"));
        ClockRandom random(71);
        TMainWindow window(&random, nullptr, [&store](TGame& game) { store.Start(game); });
        QVERIFY(store.Flush());
        QVERIFY(QDir(inner).removeRecursively());
        WriteAll(inner, "a file where the folder was");
        ClockRandom walk(72);
        for (int i = 0; i < 10; ++i)
            RandomStep(window.Session().Game(), walk, false);
        store.Save(window.Session().Game());
        QVERIFY(!store.Flush());
        QTRY_COMPARE(messages.Texts.size(), 1);
        QVERIFY2(messages.Texts.first().contains(QDir::toNativeSeparators(inner)), qPrintable(messages.Texts.first()));
        for (int i = 0; i < 10; ++i)
            RandomStep(window.Session().Game(), walk, false);
        store.Save(window.Session().Game());
        QVERIFY(!store.Flush());
        QTest::qWait(50);
        QCOMPARE(messages.Texts.size(), 1);

        QVERIFY(QFile::remove(inner));
        store.Save(window.Session().Game());
        QVERIFY(store.Flush());
        QVERIFY(ReadSavedGame(ReadAll(inner + QStringLiteral("/game.json"))) == window.Session().Game().Record());
        QCOMPARE(messages.Texts.size(), 1);
    }

    // Mutations of valid files, read and resumed: no crash, no hang, and a
    // file that is taken gives a game that saves and reads back the same.
    void fuzzedFiles()
    {
        const int count = qEnvironmentVariableIsSet("QUORVANE_FUZZ_COUNT") ? qEnvironmentVariableIntValue("QUORVANE_FUZZ_COUNT")
                                                                           : 2000;
        const QByteArray seeds[] = {SavedBytes(51, 4, 30, true), SavedBytes(52, 6, 80, true), SavedBytes(53, 9, 10)};
        ClockRandom draw(50);
        int taken = 0;
        for (int i = 0; i < count; ++i) {
            QByteArray bytes = seeds[draw.Next(3)];
            for (int m = draw.Next(4) + 1; m > 0; --m) {
                const int at = draw.Next(int(bytes.size()));
                switch (draw.Next(6)) {
                case 0: // a byte changed
                    bytes[at] = char(draw.Next(256));
                    break;
                case 1: // a digit changed
                    if (bytes[at] >= '0' && bytes[at] <= '9')
                        bytes[at] = char('0' + draw.Next(10));
                    break;
                case 2: // cut short
                    bytes.truncate(at);
                    break;
                case 3: // a piece doubled
                    bytes.insert(at, bytes.mid(draw.Next(int(bytes.size())), draw.Next(200)));
                    break;
                case 4: // a piece gone
                    bytes.remove(at, draw.Next(100));
                    break;
                default: // a number grown
                    if (bytes[at] >= '0' && bytes[at] <= '9')
                        bytes.insert(at, "9999999999");
                    break;
                }
                if (bytes.isEmpty())
                    break;
            }
            const std::optional<TGameRecord> record = ReadSavedGame(bytes);
            if (!record)
                continue;
            ClockRandom random(54);
            TGame game(random);
            if (!game.Resume(*record))
                continue;
            ++taken;
            QCOMPARE(game.Placed(), std::int32_t(game.Position().Laid.size()));
            const std::optional<TGameRecord> again = ReadSavedGame(WriteSavedGame(game.Record()));
            QVERIFY(again && *again == game.Record());
        }
        qInfo("%d of %d mutated files resumed", taken, count);
        // Some mutations leave a file that still holds a game.
        QVERIFY(taken > 0);
    }
};

QTEST_MAIN(SavedGameTest)
#include "test_saved_game.moc"
