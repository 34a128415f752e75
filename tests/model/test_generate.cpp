// Deals at a level: every puzzle has exactly one covering, found by the
// test's own plain search, it is the tiling the deal was made on, and the
// puzzle rates its level; a seed repeats the puzzle; the budget ends a
// search that cannot succeed; the covering count agrees with the plain one.

#include <QtTest>

#include <algorithm>
#include <map>
#include <vector>

#include "AllCompletions.h"
#include "ModelSupport.h"
#include "model/Candidates.h"
#include "model/Generate.h"
#include "model/Rules.h"

using support::Shape;

Q_DECLARE_METATYPE(TLevel)

namespace {

// The sanitizers' debug build searches many times slower: fewer puzzles,
// every size and level still.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SmallPuzzles = 3;
constexpr int LargePuzzles = 1;
constexpr int PlainDeals = 100;
#else
constexpr int SmallPuzzles = 12;
constexpr int LargePuzzles = 6;
constexpr int PlainDeals = 150;
#endif

std::vector<std::vector<int>> Values(const TPuzzle& puzzle)
{
    std::vector<std::vector<int>> values(std::size_t(puzzle.Cols + 2), std::vector<int>(std::size_t(puzzle.Rows + 2), 0));
    for (int c = 1; c <= puzzle.Cols; ++c)
        for (int r = 1; r <= puzzle.Rows; ++r)
            values[std::size_t(c)][std::size_t(r)] = puzzle.Board[c][r].Value;
    return values;
}

// The coverings of the dealt numbers, by the plain search, up to limit.
std::vector<Covering> Coverings(const TPuzzle& puzzle, std::size_t limit)
{
    std::vector<Covering> found;
    ForEachCovering(Values(puzzle), puzzle.Cols, puzzle.Rows, [&](const Covering& covering) {
        found.push_back(covering);
        return found.size() >= limit;
    });
    return found;
}

// The generated tiling in the plain search's order: row by row.
Covering Tiling(const TPuzzle& puzzle)
{
    Covering tiling;
    for (int r = 1; r <= puzzle.Rows; ++r)
        for (int c = 1; c <= puzzle.Cols; ++c) {
            const TCell& cell = puzzle.Board[c][r];
            if (cell.DominoNo > 0)
                tiling.push_back(cell.Dir == 'H' ? Placement{c, r, c + 1, r} : Placement{c, r, c, r + 1});
        }
    return tiling;
}

// Every domino of the set once on the tiling, its halves on its two cells.
QString SetProblem(const TPuzzle& puzzle)
{
    std::map<std::pair<int, int>, int> seen;
    for (const Placement& p : Tiling(puzzle)) {
        const TCell& anchor = puzzle.Board[p.c1][p.r1];
        if (anchor.Value != anchor.Half1 || puzzle.Board[p.c2][p.r2].Value != anchor.Half2)
            return QStringLiteral("halves of (%1,%2) differ from its cells").arg(p.c1).arg(p.r1);
        ++seen[{std::max(anchor.Half1, anchor.Half2), std::min(anchor.Half1, anchor.Half2)}];
    }
    for (int a = 1; a <= puzzle.Rows; ++a)
        for (int b = 1; b <= a; ++b)
            if (seen[{a, b}] != 1)
                return QStringLiteral("%1-%2 dealt %3 times").arg(a).arg(b).arg(seen[{a, b}]);
    return seen.size() == std::size_t(puzzle.Rows * (puzzle.Rows + 1) / 2) ? QString() : QStringLiteral("foreign pair");
}

TPosition WholePuzzle(const TPuzzle& puzzle)
{
    TPosition position;
    position.Cols = puzzle.Cols;
    position.Rows = puzzle.Rows;
    position.Numbers.assign(std::size_t(puzzle.Cols * puzzle.Rows), 0);
    position.Cover.assign(position.Numbers.size(), -1);
    for (int c = 1; c <= puzzle.Cols; ++c)
        for (int r = 1; r <= puzzle.Rows; ++r)
            position.Numbers[std::size_t(position.CellIndex({c, r}))] = puzzle.Board[c][r].Value;
    for (int a = 1; a <= puzzle.Rows; ++a)
        for (int b = 1; b <= a; ++b)
            position.Available.push_back({a, b});
    return position;
}

void NewPuzzle(TPuzzle& puzzle, int rows)
{
    Shape(puzzle, rows);
    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));
}

} // namespace

class GenerateTest : public QObject {
    Q_OBJECT

private slots:
    void oneCoveringAtItsLevel_data();
    void oneCoveringAtItsLevel();
    void seedRepeats();
    void budgetEnds();
    void newTilingWhenOneYieldsNothing();
    void countAgreesWithPlainSearch_data();
    void countAgreesWithPlainSearch();
    void rateDeal();
};

void GenerateTest::oneCoveringAtItsLevel_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<TLevel>("level");
    QTest::addColumn<int>("puzzles");
    const struct {
        TLevel level;
        const char* name;
    } levels[] = {{TLevel::Leicht, "Leicht"}, {TLevel::Mittel, "Mittel"}, {TLevel::Schwer, "Schwer"},
                  {TLevel::SehrSchwer, "Sehr schwer"}};
    for (const int rows : {4, 5, 6, 7, 8, 9})
        for (const auto& level : levels)
            QTest::addRow("%d x %d %s", rows + 1, rows, level.name) << rows << level.level << (rows >= 8 ? LargePuzzles : SmallPuzzles);
    // "Extrem" where it is made: each takes seconds.
    for (const int rows : {4, 5, 6, 7, 8, 9})
        if (IsMadeAtSize(TLevel::Extrem, rows))
            QTest::addRow("%d x %d Extrem", rows + 1, rows) << rows << TLevel::Extrem << std::min(LargePuzzles, 2);
}

// The plain search over the shown numbers finds exactly one covering, the
// generated tiling; the rules of the level finish the puzzle and those of
// the level below do not (judged by the product's rules, whose soundness
// test_rules judges against the plain search).
void GenerateTest::oneCoveringAtItsLevel()
{
    QFETCH(int, rows);
    QFETCH(TLevel, level);
    QFETCH(int, puzzles);
    for (int n = 0; n < puzzles; ++n) {
        ClockRandom random(std::uint32_t(100 * rows + n));
        TPuzzle puzzle(random);
        NewPuzzle(puzzle, rows);
        const TDealResult result = DealNumbersAtLevel(puzzle, level);
        QVERIFY(result.Found);
        QVERIFY(result.Deals >= 1);
        const QString problem = SetProblem(puzzle);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const std::vector<Covering> coverings = Coverings(puzzle, 2);
        QCOMPARE(coverings.size(), std::size_t(1));
        QVERIFY(coverings.front() == Tiling(puzzle));

        const TPosition position = WholePuzzle(puzzle);
        QCOMPARE(Rate(position), level);
        const TCandidateGrid grid(position);
        TCandidates state(grid, position, false);
        QVERIFY(Reason(state, level));
        QVERIFY(state.IsSolved());
        if (level != TLevel::Leicht) {
            TCandidates below(grid, position, false);
            Reason(below, TLevel(int(level) - 1));
            QVERIFY(!below.IsSolved());
        }
    }
}

void GenerateTest::seedRepeats()
{
    for (const TLevel level : {TLevel::Leicht, TLevel::Schwer, TLevel::SehrSchwer}) {
        CountingRandom first(77);
        CountingRandom second(77);
        TPuzzle a(first);
        TPuzzle b(second);
        NewPuzzle(a, 6);
        NewPuzzle(b, 6);
        QVERIFY(DealNumbersAtLevel(a, level).Found);
        QVERIFY(DealNumbersAtLevel(b, level).Found);
        QVERIFY_SAME_BOARD(a.Board, b.Board);
        QCOMPARE(a.Dominoes, b.Dominoes);
        QCOMPARE(first.Draws(), second.Draws());

        // Another seed, another puzzle.
        ClockRandom third(78);
        TPuzzle c(third);
        NewPuzzle(c, 6);
        QVERIFY(DealNumbersAtLevel(c, level).Found);
        QVERIFY(!support::FirstDifference(a.Board, c.Board).isEmpty());
    }
}

// A source that draws 0 every time lays the same tiling and deals the same
// puzzle, one with several coverings, again and again: only the budget ends
// the search, by the number of deals or by the time, and says it failed.
void GenerateTest::budgetEnds()
{
    ScriptedRandom zeros({}, 0);
    TPuzzle puzzle(zeros);
    NewPuzzle(puzzle, 9);
    TDealBudget budget;
    budget.MaxDeals = 300;
    const TDealResult counted = DealNumbersAtLevel(puzzle, TLevel::Leicht, budget);
    QVERIFY(!counted.Found);
    QCOMPARE(counted.Deals, 300);
    QCOMPARE(counted.Tilings, 1);
    QCOMPARE(Coverings(puzzle, 2).size(), std::size_t(2));
    const QString problem = SetProblem(puzzle);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    budget.MaxDeals = 1 << 30;
    budget.MaxMilliseconds = 30;
    QElapsedTimer timer;
    timer.start();
    const TDealResult timed = DealNumbersAtLevel(puzzle, TLevel::Mittel, budget);
    QVERIFY(!timed.Found);
    QVERIFY(timed.Deals > 1);
    QVERIFY(timer.elapsed() < 3000);
}

// One deal per tiling: every deal after the first lays a new tiling, and
// the board stays a whole tiling with the set dealt on it.
void GenerateTest::newTilingWhenOneYieldsNothing()
{
    ClockRandom random(11);
    TPuzzle puzzle(random);
    NewPuzzle(puzzle, 9);
    TDealBudget budget;
    budget.MaxDeals = 5;
    budget.DealsPerTiling = 1;
    const TDealResult result = DealNumbersAtLevel(puzzle, TLevel::Schwer, budget);
    QCOMPARE(result.Tilings, result.Deals);
    QVERIFY(result.Deals <= 5);
    int anchors = 0;
    for (int c = 1; c <= puzzle.Cols; ++c)
        for (int r = 1; r <= puzzle.Rows; ++r) {
            QVERIFY(puzzle.Board[c][r].Occupied);
            anchors += puzzle.Board[c][r].DominoNo > 0 ? 1 : 0;
        }
    QCOMPARE(anchors, 45);
    const QString problem = SetProblem(puzzle);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void GenerateTest::countAgreesWithPlainSearch_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("5 x 4") << 4;
    QTest::newRow("6 x 5") << 5;
    QTest::newRow("7 x 6") << 6;
}

// Today's deals, up to 50 coverings: the count is the plain search's.
void GenerateTest::countAgreesWithPlainSearch()
{
    QFETCH(int, rows);
    int unique = 0;
    int several = 0;
    for (int n = 0; n < PlainDeals; ++n) {
        ClockRandom random(std::uint32_t(7000 + 10 * rows + n));
        TPuzzle puzzle(random);
        NewPuzzle(puzzle, rows);
        puzzle.DealNumbers();
        const std::size_t plain = Coverings(puzzle, 50).size();
        const TPosition position = WholePuzzle(puzzle);
        const TCandidateGrid grid(position);
        const TCandidates state(grid, position, false);
        QCOMPARE(CountCoverings(state, 50), int(plain));
        QCOMPARE(CountCoverings(state, 2), int(std::min<std::size_t>(plain, 2)));
        QCOMPARE(CountCoverings(state, 1), 1);
        unique += plain == 1 ? 1 : 0;
        several += plain > 1 ? 1 : 0;
    }
    QVERIFY(unique > 0);
    QVERIFY(several > 0);
    // A cap on the search's branchings ends it without an answer.
    ClockRandom random(3);
    TPuzzle puzzle(random);
    NewPuzzle(puzzle, 9);
    puzzle.DealNumbers();
    const TPosition position = WholePuzzle(puzzle);
    const TCandidateGrid grid(position);
    QCOMPARE(CountCoverings(TCandidates(grid, position, false), 1000, 1), -1);
}

// Today's deals: the coverings as the plain search counts them up to two,
// and a level only with one.
void GenerateTest::rateDeal()
{
    int rated = 0;
    for (int n = 0; n < 2 * PlainDeals; ++n) {
        ClockRandom random(std::uint32_t(9000 + n));
        TPuzzle puzzle(random);
        NewPuzzle(puzzle, 5);
        puzzle.DealNumbers();
        const TRating rating = RateDeal(puzzle.Board, puzzle.Cols, puzzle.Rows);
        QCOMPARE(rating.Coverings, int(Coverings(puzzle, 2).size()));
        QCOMPARE(rating.Level == TLevel::None, rating.Coverings != 1);
        rated += rating.Level != TLevel::None ? 1 : 0;
    }
    QVERIFY(rated > 0);
}

QTEST_GUILESS_MAIN(GenerateTest)
#include "test_generate.moc"
