// Which puzzles make a line of the record, and what it says: a puzzle counts
// from the player's first domino, makes one line at most, and the shown
// solution solves nothing.

#include <QTest>
#include <vector>

#include "model/ResultKeeper.h"

class ResultKeeperTest : public QObject {
    Q_OBJECT

    std::int64_t now = 0;
    std::vector<TResult> written;
    std::unique_ptr<TClock> clock;
    std::unique_ptr<TResultKeeper> keeper;

    void Deal(int cols, int rows, TLevel level)
    {
        keeper->Dealt(cols, rows, level);
        clock->Start();
    }

private slots:
    void init()
    {
        now = 0;
        written.clear();
        clock = std::make_unique<TClock>([this] { return now; });
        clock->SetActive(true);
        keeper = std::make_unique<TResultKeeper>(
            *clock, [this](const TResult& result) { written.push_back(result); },
            [] { return std::string("2026-12-17T18:05:12Z"); });
    }

    void aSolvedPuzzleMakesOneLine()
    {
        Deal(10, 9, TLevel::SehrSchwer);
        now += 1000;
        QVERIFY(!keeper->Laid(false));
        keeper->Used(true, 2);
        now += 191'345;
        const auto solved = keeper->Laid(true);
        QVERIFY(solved);
        QCOMPARE(written.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ResultLine(written[0])),
                 QStringLiteral("when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=192345 solved=1 hint=1 undo=2"));
        QVERIFY(*solved == written[0]);
        // Taken off and laid again, and then left: nothing more.
        QVERIFY(!keeper->Laid(true));
        QVERIFY(!keeper->Pending());
        Deal(6, 5, TLevel::None);
        QCOMPARE(written.size(), std::size_t(1));
    }

    void aStartedPuzzleLeftMakesAnUnsolvedLine()
    {
        Deal(7, 6, TLevel::Leicht);
        // Not started: no domino yet.
        QVERIFY(!keeper->Pending());
        now += 5000;
        keeper->Laid(false);
        now += 2000;
        const auto pending = keeper->Pending();
        QVERIFY(pending);
        QCOMPARE(pending->Milliseconds, 7000);
        QVERIFY(!pending->Solved);
        QVERIFY(written.empty());
        // Left for another: recorded with its own size, level and time.
        keeper->Dealt(5, 4, TLevel::None);
        QCOMPARE(written.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ResultLine(written[0])),
                 QStringLiteral("when=2026-12-17T18:05:12Z size=7x6 level=leicht ms=7000 solved=0 hint=0 undo=0"));
        // The new puzzle begins without the help the old one had.
        keeper->Used(true, 4);
        keeper->Dealt(5, 4, TLevel::None);
        QCOMPARE(written.size(), std::size_t(1));
        clock->Start();
        keeper->Laid(true);
        QCOMPARE(written.size(), std::size_t(2));
        QVERIFY(!written[1].Hint);
        QCOMPARE(written[1].Undos, 0);
    }

    void aPuzzleNeverStartedMakesNoLine()
    {
        Deal(6, 5, TLevel::None);
        keeper->Used(true, 0);
        keeper->SolutionShown();
        // Dominoes taken off the shown solution and laid back start nothing.
        keeper->Laid(false);
        QVERIFY(!keeper->Laid(true));
        Deal(6, 5, TLevel::None);
        Deal(6, 5, TLevel::None);
        QVERIFY(written.empty());
    }

    // A saved puzzle resumed goes on as it was left.
    void aResumedPuzzle_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<bool>("solutionShown");
        QTest::addColumn<int>("linesWhenSolved");
        QTest::addColumn<int>("linesWhenLeft");
        QTest::newRow("started") << true << false << false << 1 << 1;
        QTest::newRow("not started") << false << false << false << 1 << 0;
        QTest::newRow("solved") << true << true << false << 0 << 0;
        // Recorded when its solution was shown, before it was saved.
        QTest::newRow("its solution shown") << true << false << true << 0 << 0;
        QTest::newRow("its solution shown, never started") << false << false << true << 0 << 0;
    }
    void aResumedPuzzle()
    {
        QFETCH(bool, started);
        QFETCH(bool, solved);
        QFETCH(bool, solutionShown);
        QFETCH(int, linesWhenSolved);
        QFETCH(int, linesWhenLeft);
        for (const bool solveIt : {true, false}) {
            keeper->Dealt(9, 8, TLevel::Schwer);
            written.clear();
            keeper->Resumed(started, solved, solutionShown);
            clock->Start(50'000);
            keeper->Used(false, 1);
            now += 10'000;
            QCOMPARE(keeper->Pending().has_value(), started && !solved && !solutionShown);
            if (solveIt)
                keeper->Laid(true);
            else
                keeper->Dealt(9, 8, TLevel::Schwer);
            QCOMPARE(int(written.size()), solveIt ? linesWhenSolved : linesWhenLeft);
            if (!written.empty())
                QCOMPARE(QString::fromStdString(ResultLine(written.back())),
                         QStringLiteral("when=2026-12-17T18:05:12Z size=9x8 level=schwer ms=60000 solved=%1 hint=0 undo=1")
                             .arg(solveIt ? 1 : 0));
        }
    }

    void theSolutionShownSolvesNothing()
    {
        Deal(8, 7, TLevel::Mittel);
        keeper->Laid(false);
        now += 3000;
        clock->Stop();
        // Final the moment its solution shows: recorded then, not solved.
        keeper->SolutionShown();
        QCOMPARE(written.size(), std::size_t(1));
        QVERIFY(!written[0].Solved);
        QCOMPARE(written[0].Milliseconds, 3000);
        now += 3000;
        // Laid back onto the solution and congratulated: no solved line, and
        // no second line when it is left, closed or shown again.
        QVERIFY(!keeper->Laid(true));
        keeper->SolutionShown();
        keeper->Leave();
        Deal(8, 7, TLevel::Mittel);
        QCOMPARE(written.size(), std::size_t(1));
        // Left with no other puzzle after it (closed) before any solution: recorded then, once.
        keeper->Laid(false);
        keeper->Leave();
        keeper->Leave();
        Deal(8, 7, TLevel::Mittel);
        QCOMPARE(written.size(), std::size_t(2));
        QVERIFY(!written[1].Solved);
    }
};

QTEST_APPLESS_MAIN(ResultKeeperTest)
#include "test_result_keeper.moc"
