// The session: the choices of size and level kept apart from the game on the
// board, and every start of a game through it: a deal, a code, a starter's
// game (the saved one), none at all; the time on the puzzle saved with every
// step.

#include <QTest>
#include <vector>

#include "CodeFixtures.h"
#include "CountingRandom.h"
#include "app/Session.h"
#include "model/Code.h"

namespace {
// The new games the session's game told of.
struct Starts {
    std::vector<TGameChange> dealt;
    explicit Starts(TGame& game)
    {
        game.Listen([this](const TGameChange& change) {
            if (change.Kind == TChange::Dealt)
                dealt.push_back(change);
        });
    }
};
} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    // With no starter, or one that starts nothing, the session deals at the
    // chosen size and level, 6 x 5 "Zufall" at first.
    void theFirstGameIsDealtAtTheChoice()
    {
        CountingRandom random(3);
        TSession session(random);
        Starts starts(session.Game());
        QCOMPARE(session.Chosen(), (TSession::TChoice{5, TLevel::None}));
        bool asked = false;
        session.StartFirst([&asked](TGame&) { asked = true; });
        QVERIFY(asked);
        QCOMPARE(starts.dealt.size(), std::size_t(1));
        QCOMPARE(session.Game().Position().Cols, 6);
        QCOMPARE(session.Current(), session.Chosen());
        QVERIFY(!starts.dealt[0].Given);
    }

    // A starter's game stays, and its size and level are the chosen ones
    // from then on: the next deal is dealt at them.
    void aStartersGameIsTheChoice()
    {
        CountingRandom random(4);
        TSession session(random);
        session.StartFirst([](TGame& game) { game.NewGame(7, TLevel::Leicht); });
        Starts starts(session.Game());
        QCOMPARE(session.Game().Position().Rows, 7);
        QCOMPARE(session.Chosen(), (TSession::TChoice{7, TLevel::Leicht}));
        QVERIFY(session.NewGame());
        QCOMPARE(starts.dealt.size(), std::size_t(1));
        QCOMPARE(session.Current(), (TSession::TChoice{7, TLevel::Leicht}));
        QCOMPARE(starts.dealt[0].Rating, session.Game().Rating());
    }

    // A code's puzzle: its size is chosen from then on, the level chosen
    // stays, and the change says it was given, with its rating.
    void aCodesPuzzleKeepsTheChosenLevel_data()
    {
        QTest::addColumn<int>("code");
        for (int i = 0; i < int(ValidCodes.size()); ++i)
            QTest::newRow(ValidCodes[std::size_t(i)].substr(0, 4).c_str()) << i;
    }
    void aCodesPuzzleKeepsTheChosenLevel()
    {
        QFETCH(int, code);
        CountingRandom random(5);
        TSession session(random);
        QVERIFY(session.Choose({4, TLevel::Mittel}));
        Starts starts(session.Game());
        const std::string& text = ValidCodes[std::size_t(code)];
        const TCodeCheck check = ReadCode(text);
        QVERIFY(session.StartFromCode(check));
        QCOMPARE(starts.dealt.size(), std::size_t(1));
        QVERIFY(starts.dealt[0].Given);
        QCOMPARE(starts.dealt[0].Rating, RateNumbers(check.Cols, check.Rows, check.Numbers));
        QCOMPARE(session.Chosen(), (TSession::TChoice{check.Rows, TLevel::Mittel}));
        QCOMPARE(session.PuzzleCode(), text);
        // The next deal: the code's size, the level chosen before it.
        QVERIFY(session.NewGame());
        QCOMPARE(session.Current(), (TSession::TChoice{check.Rows, TLevel::Mittel}));
        QVERIFY(!starts.dealt.back().Given);
    }

    // A choice is the player's even before its deal: a size and then a
    // level, each dealt at once with the other kept.
    void choicesCombine()
    {
        CountingRandom random(6);
        TSession session(random);
        QVERIFY(session.Choose({8, TLevel::None}));
        QVERIFY(session.Choose({session.Chosen().Rows, TLevel::Leicht}));
        QCOMPARE(session.Current(), (TSession::TChoice{8, TLevel::Leicht}));
        QCOMPARE(session.Game().Position().Cols, 9);
    }

    // A level's deal is looked for here, and the session says it is busy for
    // exactly that time, before anyone hears of the new game; "Zufall" is
    // dealt at once, and a code's puzzle is not dealt at all.
    void aLevelsDealIsBusyBeforeItIsTold_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("code");
        QTest::addColumn<QString>("told");
        QTest::newRow("Zufall") << 5 << int(TLevel::None) << false << "dealt";
        QTest::newRow("Leicht 5 x 4") << 4 << int(TLevel::Leicht) << false << "busy idle dealt";
        QTest::newRow("Schwer 7 x 6") << 6 << int(TLevel::Schwer) << false << "busy idle dealt";
        QTest::newRow("a code at Mittel") << 4 << int(TLevel::Mittel) << true << "dealt";
    }
    void aLevelsDealIsBusyBeforeItIsTold()
    {
        QFETCH(int, rows);
        QFETCH(int, level);
        QFETCH(bool, code);
        QFETCH(QString, told);
        CountingRandom random(8);
        TSession session(random);
        QVERIFY(session.Choose({rows, TLevel::None}));
        QStringList heard;
        session.WhenBusy([&heard](bool busy) { heard << (busy ? "busy" : "idle"); });
        session.Game().Listen([&heard](const TGameChange& change) {
            if (change.Kind == TChange::Dealt)
                heard << "dealt";
        });
        if (code)
            QVERIFY(session.StartFromCode(ReadCode(ValidCodes[0])));
        else
            QVERIFY(session.Choose({rows, TLevel(level)}));
        QCOMPARE(heard.join(' '), told);
        if (!code && TLevel(level) != TLevel::None)
            QCOMPARE(session.Game().Rating().Level, TLevel(level));
    }

    // Every step is saved with the time played up to it, however short, so
    // a kill right after a step loses no time; a new puzzle's start is saved
    // at its own time, 0:00, not the last puzzle's.
    void everyStepIsSavedWithItsTime_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("expected");
        // 3.4 s of play, then the step; a new game is at 0:00.
        QTest::newRow("lay") << "lay" << 3400;
        QTest::newRow("take off") << "takeoff" << 3400;
        QTest::newRow("divider") << "mark" << 3400;
        QTest::newRow("reset") << "reset" << 3400;
        QTest::newRow("hint") << "hint" << 3400;
        QTest::newRow("undo") << "undo" << 3400;
        QTest::newRow("new puzzle") << "new" << 0;
    }
    void everyStepIsSavedWithItsTime()
    {
        QFETCH(QString, step);
        QFETCH(int, expected);
        CountingRandom random(7);
        TSession session(random);
        std::int64_t now = 50'000;
        session.Clock().SetTimeSource([&now] { return now; });
        session.StartFirst({});
        session.Clock().SetActive(true);
        TGame& game = session.Game();
        // A first domino, laid at once: the steps below have one to take off.
        game.Lay({1, 1}, {2, 1});
        std::vector<std::int64_t> saved;
        game.WhenSaving([&game, &saved] { saved.push_back(game.Facts().ElapsedMs); });
        now += 3400;
        if (step == "lay")
            game.Lay({1, 2}, {2, 2});
        else if (step == "takeoff")
            game.TakeOff({1, 1});
        else if (step == "mark")
            game.ToggleMark({1, 3}, {2, 3});
        else if (step == "reset")
            game.Reset();
        else if (step == "hint")
            game.UseHint();
        else if (step == "undo")
            game.Undo();
        else
            QVERIFY(session.NewGame());
        QVERIFY(!saved.empty());
        QCOMPARE(saved.front(), std::int64_t(expected));
        // Told once: the next step adds only what ran since.
        now += 600;
        saved.clear();
        game.ToggleMark({1, 4}, {2, 4});
        QCOMPARE(saved.size(), std::size_t(1));
        QCOMPARE(saved.front(), std::int64_t(expected + 600));
    }

    // While the clock stands still (the player away) no time is counted.
    void timeAwayIsNotCounted()
    {
        CountingRandom random(8);
        TSession session(random);
        std::int64_t now = 0;
        session.Clock().SetTimeSource([&now] { return now; });
        session.StartFirst({});
        session.Clock().SetActive(true);
        now += 2000;
        session.Clock().SetActive(false);
        now += 60'000;
        session.Game().Lay({1, 1}, {2, 1});
        QCOMPARE(session.Game().Facts().ElapsedMs, std::int64_t(2000));
    }
};

QTEST_APPLESS_MAIN(SessionTest)
#include "test_session.moc"
