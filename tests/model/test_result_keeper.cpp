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
        keeper->HintAsked();
        keeper->Undone();
        keeper->Undone();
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
        clock->Start();
        keeper->Laid(true);
        QCOMPARE(written.size(), std::size_t(2));
        QVERIFY(!written[1].Hint);
        QCOMPARE(written[1].Undos, 0);
    }

    void aPuzzleNeverStartedMakesNoLine()
    {
        Deal(6, 5, TLevel::None);
        keeper->HintAsked();
        keeper->SolutionShown();
        // Dominoes taken off the shown solution and laid back start nothing.
        keeper->Laid(false);
        QVERIFY(!keeper->Laid(true));
        Deal(6, 5, TLevel::None);
        Deal(6, 5, TLevel::None);
        QVERIFY(written.empty());
    }

    void theSolutionShownSolvesNothing()
    {
        Deal(8, 7, TLevel::Mittel);
        keeper->Laid(false);
        now += 3000;
        keeper->SolutionShown();
        clock->Stop();
        now += 3000;
        // Laid back onto the solution and congratulated: no solved line.
        QVERIFY(!keeper->Laid(true));
        QVERIFY(written.empty());
        Deal(8, 7, TLevel::Mittel);
        QCOMPARE(written.size(), std::size_t(1));
        QVERIFY(!written[0].Solved);
        QCOMPARE(written[0].Milliseconds, 3000);
    }
};

QTEST_APPLESS_MAIN(ResultKeeperTest)
#include "test_result_keeper.moc"
