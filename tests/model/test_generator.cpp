// The puzzle generator: the random tiling search with its draws and take-backs,
// and the deal of the domino set onto the tiling.

#include <QtTest>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "ModelSupport.h"

using support::Background;
using support::PartnerOf;
using support::Shape;

namespace {

int SetLength(int rows) { return rows * (rows + 1) / 2; }

// Everything a generated board must satisfy. Empty when it does, otherwise
// what is wrong. initial is the board as InitBoard left it.
QString CheckGenerated(const TPuzzle& puzzle, const TBoard& initial)
{
    const int cols = puzzle.Cols;
    const int rows = puzzle.Rows;
    const int length = int(puzzle.Dominoes.size());
    const TBoard& board = puzzle.Board;
    const auto at = [](int c, int r) { return QStringLiteral("(%1,%2)").arg(c).arg(r); };

    std::vector<std::vector<int>> covers(std::size_t(cols + 2), std::vector<int>(std::size_t(rows + 2), 0));
    std::set<std::pair<int, int>> dealt;
    std::vector<int> valueCount(std::size_t(rows + 1), 0);
    int anchors = 0;

    for (int c = 0; c <= cols + 1; ++c) {
        for (int r = 0; r <= rows + 1; ++r) {
            const TCell& cell = board[c][r];
            if (!puzzle.IsPlayingCell(c, r)) {
                if (!(cell == initial[c][r]))
                    return QStringLiteral("border cell %1 was changed").arg(at(c, r));
                continue;
            }
            if (!cell.Occupied)
                return QStringLiteral("playing cell %1 is free").arg(at(c, r));
            if (cell.Color != Background)
                return QStringLiteral("cell %1 was coloured").arg(at(c, r));
            if (cell.Value < 1 || cell.Value > rows)
                return QStringLiteral("cell %1 shows %2").arg(at(c, r)).arg(cell.Value);
            ++valueCount[std::size_t(cell.Value)];
            if (cell.DominoNo == 0)
                continue;

            // An anchor: numbered in column order, first at (1, 1).
            ++anchors;
            if (cell.DominoNo != anchors)
                return QStringLiteral("anchor %1 has number %2, expected %3").arg(at(c, r)).arg(cell.DominoNo).arg(anchors);
            if (anchors == 1 && (c != 1 || r != 1))
                return QStringLiteral("first anchor at %1").arg(at(c, r));
            if (cell.Dir != 'H' && cell.Dir != 'V')
                return QStringLiteral("anchor %1 has Dir '%2'").arg(at(c, r)).arg(QChar::fromLatin1(cell.Dir));
            if ((cell.Dir == 'H' && c == cols) || (cell.Dir == 'V' && r == rows))
                return QStringLiteral("anchor %1 points off the board").arg(at(c, r));
            const int pc = cell.Dir == 'H' ? c + 1 : c;
            const int pr = cell.Dir == 'H' ? r : r + 1;
            const TCell& partner = board[pc][pr];
            if (!partner.Occupied || partner.DominoNo != 0 || partner.Dir != cell.Dir)
                return QStringLiteral("partner of %1 is %2").arg(at(c, r), support::Describe(partner));
            if (partner.Half1 != 0 || partner.Half2 != 0)
                return QStringLiteral("partner of %1 carries halves").arg(at(c, r));
            if (cell.Value != cell.Half1 || partner.Value != cell.Half2)
                return QStringLiteral("domino at %1 shows %2-%3 but holds %4-%5")
                    .arg(at(c, r)).arg(cell.Value).arg(partner.Value).arg(cell.Half1).arg(cell.Half2);
            ++covers[std::size_t(c)][std::size_t(r)];
            ++covers[std::size_t(pc)][std::size_t(pr)];

            const std::pair<int, int> pair{std::min<int>(cell.Half1, cell.Half2), std::max<int>(cell.Half1, cell.Half2)};
            if (!dealt.insert(pair).second)
                return QStringLiteral("domino %1-%2 dealt twice").arg(pair.second).arg(pair.first);
            // The set ends in the reverse order of dealing.
            if (anchors > length)
                return QStringLiteral("more anchors than dominoes");
            const TDomino& kept = puzzle.Dominoes[std::size_t(length - anchors)];
            if (std::pair<int, int>(std::minmax(kept.A, kept.B)) != pair)
                return QStringLiteral("anchor %1 holds %2-%3, set entry %4 is %5-%6")
                    .arg(at(c, r)).arg(cell.Half1).arg(cell.Half2).arg(length - anchors).arg(kept.A).arg(kept.B);
        }
    }

    if (anchors != length)
        return QStringLiteral("%1 anchors for a set of %2").arg(anchors).arg(length);
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (covers[std::size_t(c)][std::size_t(r)] != 1)
                return QStringLiteral("cell %1 lies under %2 dominoes").arg(at(c, r)).arg(covers[std::size_t(c)][std::size_t(r)]);
    // Unique pairs of values 1..rows, as many as the full set: the full set.
    for (const auto& [low, high] : dealt)
        if (low < 1 || high > rows)
            return QStringLiteral("domino %1-%2 is not of this set").arg(high).arg(low);
    for (int v = 1; v <= rows; ++v)
        if (valueCount[std::size_t(v)] != rows + 1)
            return QStringLiteral("value %1 stands on %2 cells").arg(v).arg(valueCount[std::size_t(v)]);
    return {};
}

QByteArray TilingKey(const TBoard& board)
{
    QByteArray key;
    for (const auto& column : board)
        for (const TCell& cell : column)
            key += cell.DominoNo > 0 ? cell.Dir : '.';
    return key;
}

// An independent answer to "can the free playing cells be tiled": first free
// cell in row order, paired with its right or lower neighbour.
bool Tileable(std::vector<std::vector<bool>>& free, int cols, int rows)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (!free[std::size_t(c)][std::size_t(r)])
                continue;
            free[std::size_t(c)][std::size_t(r)] = false;
            bool found = false;
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int nc = c + dc;
                const int nr = r + dr;
                if (found || nc > cols || nr > rows || !free[std::size_t(nc)][std::size_t(nr)])
                    continue;
                free[std::size_t(nc)][std::size_t(nr)] = false;
                found = Tileable(free, cols, rows);
                free[std::size_t(nc)][std::size_t(nr)] = true;
            }
            free[std::size_t(c)][std::size_t(r)] = true;
            return found;
        }
    }
    return true;
}

void MarkOccupied(TPuzzle& puzzle, const QList<QPoint>& cells)
{
    for (const QPoint& cell : cells)
        puzzle.Board[cell.x()][cell.y()].Occupied = true;
}

// The 5 x 4 board with only (4,1), (5,1), (4,2), (4,3) free: a vertical domino
// at (4,1) leaves (4,3) stranded, a horizontal one completes the board.
QList<QPoint> AllButCornerPocket()
{
    QList<QPoint> cells;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 4; ++r)
            if (!(c == 4 && r <= 3) && !(c == 5 && r == 1))
                cells << QPoint(c, r);
    return cells;
}

} // namespace

class GeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void generatedBoards_data();
    void generatedBoards();
    void oneDrawPerOrientationStep_data();
    void oneDrawPerOrientationStep();
    void scanPastLastColumnDrawsNothing_data();
    void scanPastLastColumnDrawsNothing();
    void scanFromLastRowSkipsToNextColumn();
    void deadEndIsTakenBack_data();
    void deadEndIsTakenBack();
    void untileableBoardLeftAsFound_data();
    void untileableBoardLeftAsFound();
    void agreesWithIndependentSearch_data();
    void agreesWithIndependentSearch();
    void dealDrawOrder_data();
    void dealDrawOrder();
    void setBuiltInOrder_data();
    void setBuiltInOrder();
    void dealHandWorked();
};

void GeneratorTest::generatedBoards_data()
{
    QTest::addColumn<int>("rows");
    for (int rows = 4; rows <= 9; ++rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(rows + 1).arg(rows))) << rows;
}

// Many seeds per size: a complete, well-formed tiling carrying the whole set.
// The seeds must also have made the search take dominoes back and must give
// many different tilings, or the run proves less than it claims.
void GeneratorTest::generatedBoards()
{
    QFETCH(int, rows);
    constexpr int Seeds = 200;
    int backtracked = 0;
    QSet<QByteArray> tilings;
    for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
        CountingRandom random(seed);
        TPuzzle puzzle(random);
        Shape(puzzle, rows);
        const TBoard initial = puzzle.Board;
        QVERIFY2(puzzle.PlaceDominoes(1, 0, 1), qPrintable(QStringLiteral("seed %1").arg(seed)));
        if (random.Draws() > SetLength(rows))
            ++backtracked;
        puzzle.DealNumbers();
        const QString problem = CheckGenerated(puzzle, initial);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(problem)));
        tilings.insert(TilingKey(puzzle.Board));
    }
    QVERIFY(backtracked > 0);
    QVERIFY2(tilings.size() >= 20, qPrintable(QStringLiteral("%1 tilings").arg(tilings.size())));
}

void GeneratorTest::oneDrawPerOrientationStep_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("orientation");
    for (int rows = 4; rows <= 9; ++rows) {
        const QString size = QStringLiteral("%1 x %2").arg(rows + 1).arg(rows);
        QTest::newRow(qPrintable(size + QStringLiteral(", vertical first"))) << rows << 0;
        QTest::newRow(qPrintable(size + QStringLiteral(", horizontal first"))) << rows << 1;
    }
}

// With one orientation always preferred the search never backs up, so it makes
// one call per domino plus the final one, and only the calls that place draw.
void GeneratorTest::oneDrawPerOrientationStep()
{
    QFETCH(int, rows);
    QFETCH(int, orientation);
    ScriptedRandom random({}, orientation);
    TPuzzle puzzle(random);
    Shape(puzzle, rows);

    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));

    QCOMPARE(random.Ranges(), std::vector<int>(std::size_t(SetLength(rows)), 2));
    QCOMPARE(puzzle.Board[1][1].Dir, orientation == 1 ? 'H' : 'V');
    QCOMPARE(puzzle.Board[1][1].DominoNo, 1);
}

void GeneratorTest::scanPastLastColumnDrawsNothing_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::newRow("covered board, from the start") << 4 << true << 1 << 0;
    QTest::newRow("covered board, from inside the last column") << 9 << true << 10 << 7;
    QTest::newRow("free board, last cell of 5 x 4") << 4 << false << 5 << 4;
    QTest::newRow("free board, last cell of 10 x 9") << 9 << false << 10 << 9;
    QTest::newRow("free board, bottom border of the last column") << 6 << false << 7 << 7;
}

// A call whose scan runs out of columns answers true at once: no draw, and the
// board is as it was, free cells behind the start included.
void GeneratorTest::scanPastLastColumnDrawsNothing()
{
    QFETCH(int, rows);
    QFETCH(bool, covered);
    QFETCH(int, c);
    QFETCH(int, r);
    ClockRandom seeded(4);
    TPuzzle puzzle(seeded);
    Shape(puzzle, rows);
    if (covered)
        QVERIFY(puzzle.PlaceDominoes(1, 0, 1));
    const TBoard before = puzzle.Board;

    ScriptedRandom random;
    puzzle.SetRandom(random);
    QVERIFY(puzzle.PlaceDominoes(c, r, 99));

    QCOMPARE(random.Ranges().size(), std::size_t(0));
    QVERIFY_SAME_BOARD(puzzle.Board, before);
}

// A call that starts in the last row goes to row 1 of the next column without
// looking at its own cell: from (4, 4) of a free 5 x 4 board only column 5 is
// covered, by two vertical dominoes numbered on from n.
void GeneratorTest::scanFromLastRowSkipsToNextColumn()
{
    ScriptedRandom random({1, 1});
    TPuzzle puzzle(random);
    Shape(puzzle, 4);
    TBoard expected = puzzle.Board;
    for (int r = 1; r <= 4; ++r) {
        expected[5][r].Occupied = true;
        expected[5][r].Dir = 'V';
    }
    expected[5][1].DominoNo = 7;
    expected[5][3].DominoNo = 8;

    QVERIFY(puzzle.PlaceDominoes(4, 4, 7));

    // Horizontal was asked first each time and refused by the border.
    QCOMPARE(random.Ranges(), (std::vector<int>{2, 2}));
    QVERIFY_SAME_BOARD(puzzle.Board, expected);
}

void GeneratorTest::deadEndIsTakenBack_data()
{
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<std::vector<int>>("ranges");
    QTest::newRow("vertical first, dead end, then horizontal") << QList<int>{0, 1, 1} << std::vector<int>{2, 2, 2};
    QTest::newRow("horizontal first, no dead end") << QList<int>{1, 1} << std::vector<int>{2, 2};
}

// On the pocket board the vertical domino at (4,1) strands (4,3): the nested
// call still draws, places nothing, and the domino is taken back cleanly enough
// for the horizontal one and a vertical below it to fill the pocket.
void GeneratorTest::deadEndIsTakenBack()
{
    QFETCH(QList<int>, script);
    QFETCH(std::vector<int>, ranges);
    ScriptedRandom random(std::vector<int>(script.begin(), script.end()));
    TPuzzle puzzle(random);
    Shape(puzzle, 4);
    MarkOccupied(puzzle, AllButCornerPocket());
    TBoard expected = puzzle.Board;
    for (const auto& [c, r, dir, no] : {std::tuple{4, 1, 'H', 1}, std::tuple{5, 1, 'H', 0},
                                        std::tuple{4, 2, 'V', 2}, std::tuple{4, 3, 'V', 0}}) {
        expected[c][r].Occupied = true;
        expected[c][r].Dir = dir;
        expected[c][r].DominoNo = no;
    }

    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));

    QCOMPARE(random.Ranges(), ranges);
    QCOMPARE(random.Remaining(), std::size_t(0));
    QVERIFY_SAME_BOARD(puzzle.Board, expected);
}

void GeneratorTest::untileableBoardLeftAsFound_data()
{
    QTest::addColumn<QList<QPoint>>("occupied");
    QTest::newRow("odd number of free cells") << QList<QPoint>{{3, 2}};
    QTest::newRow("two cells of one colour taken") << QList<QPoint>{{1, 1}, {2, 2}};
    // Balanced and even, but (5,2) has no free neighbour; the search only finds
    // out in the last column, after many dominoes.
    QTest::newRow("isolated cell in the last column")
        << QList<QPoint>{{4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 3}, {5, 4}};
}

// A board with no tiling: false, and every cell exactly as before the call,
// so every domino the search laid was taken back to InitBoard's state.
void GeneratorTest::untileableBoardLeftAsFound()
{
    QFETCH(QList<QPoint>, occupied);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        CountingRandom random(seed);
        TPuzzle puzzle(random);
        Shape(puzzle, 4);
        MarkOccupied(puzzle, occupied);
        const TBoard before = puzzle.Board;

        QVERIFY(!puzzle.PlaceDominoes(1, 0, 1));

        QVERIFY_SAME_BOARD(puzzle.Board, before);
        // More than the first call drew: dominoes were laid before giving up.
        QVERIFY2(random.Draws() > 1, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void GeneratorTest::agreesWithIndependentSearch_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("5 x 4") << 4;
    QTest::newRow("6 x 5") << 5;
}

// Random cells taken by hand: the search succeeds exactly when a tiling
// exists, fills only the free cells when it does, and leaves the board as it
// found it when it does not.
void GeneratorTest::agreesWithIndependentSearch()
{
    QFETCH(int, rows);
    const int cols = rows + 1;
    std::mt19937 masks(12345);
    int tileable = 0;
    int untileable = 0;
    for (int round = 0; round < 300; ++round) {
        ClockRandom random(std::uint32_t(round + 1));
        TPuzzle puzzle(random);
        Shape(puzzle, rows);
        std::vector<std::vector<bool>> free(std::size_t(cols + 2), std::vector<bool>(std::size_t(rows + 2), false));
        for (int c = 1; c <= cols; ++c) {
            for (int r = 1; r <= rows; ++r) {
                const bool taken = masks() % 6 == 0;
                puzzle.Board[c][r].Occupied = taken;
                free[std::size_t(c)][std::size_t(r)] = !taken;
            }
        }
        const TBoard before = puzzle.Board;
        const bool expected = Tileable(free, cols, rows);
        ++(expected ? tileable : untileable);

        const QByteArray where = QByteArray("round ") + QByteArray::number(round);
        QVERIFY2(puzzle.PlaceDominoes(1, 0, 1) == expected, where.constData());
        if (!expected) {
            QVERIFY_SAME_BOARD(puzzle.Board, before);
            continue;
        }
        int anchors = 0;
        std::vector<std::vector<int>> covers(std::size_t(cols + 2), std::vector<int>(std::size_t(rows + 2), 0));
        for (int c = 1; c <= cols; ++c) {
            for (int r = 1; r <= rows; ++r) {
                const TCell& cell = puzzle.Board[c][r];
                if (before[c][r].Occupied) {
                    QVERIFY2(cell == before[c][r], where.constData());
                    continue;
                }
                QVERIFY2(cell.Occupied, where.constData());
                if (cell.DominoNo == 0)
                    continue;
                ++anchors;
                QCOMPARE(cell.DominoNo, anchors);
                QVERIFY2(cell.Dir == 'H' || cell.Dir == 'V', where.constData());
                const int pc = cell.Dir == 'H' ? c + 1 : c;
                const int pr = cell.Dir == 'H' ? r : r + 1;
                QVERIFY2(puzzle.IsPlayingCell(pc, pr), where.constData());
                const TCell& partner = puzzle.Board[pc][pr];
                QVERIFY2(partner.Occupied && partner.DominoNo == 0 && partner.Dir == cell.Dir, where.constData());
                ++covers[std::size_t(c)][std::size_t(r)];
                ++covers[std::size_t(pc)][std::size_t(pr)];
            }
        }
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r <= rows; ++r)
                QVERIFY2(covers[std::size_t(c)][std::size_t(r)] == (before[c][r].Occupied ? 0 : 1), where.constData());
    }
    QVERIFY(tileable > 10);
    QVERIFY(untileable > 10);
}

void GeneratorTest::dealDrawOrder_data()
{
    generatedBoards_data();
}

// Per anchor the deal asks first for an index among the undealt dominoes, then
// for an orientation: N, 2, N-1, 2, ..., 1, 2.
void GeneratorTest::dealDrawOrder()
{
    QFETCH(int, rows);
    ClockRandom seeded(9);
    TPuzzle puzzle(seeded);
    Shape(puzzle, rows);
    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));

    ScriptedRandom random;
    puzzle.SetRandom(random);
    puzzle.DealNumbers();

    std::vector<int> expected;
    for (int undealt = SetLength(rows); undealt >= 1; --undealt) {
        expected.push_back(undealt);
        expected.push_back(2);
    }
    QCOMPARE(random.Ranges(), expected);
}

void GeneratorTest::setBuiltInOrder_data()
{
    generatedBoards_data();
}

// Always dealing the last undealt domino swaps nothing, so the set keeps the
// order it is built in (ascending by the larger value, then the smaller, every
// pair once) and the anchors receive it from the back.
void GeneratorTest::setBuiltInOrder()
{
    QFETCH(int, rows);
    const int length = SetLength(rows);
    ClockRandom seeded(21);
    TPuzzle puzzle(seeded);
    Shape(puzzle, rows);
    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));

    ScriptedRandom random;
    for (int k = 0; k < length; ++k) {
        random.Push(length - 1 - k);
        random.Push(1);
    }
    puzzle.SetRandom(random);
    puzzle.DealNumbers();

    const std::vector<TDomino>& built = puzzle.Dominoes;
    QCOMPARE(int(built.size()), length);
    for (int k = 0; k < length; ++k) {
        const TDomino& now = built[std::size_t(k)];
        QVERIFY(now.B >= 1 && now.B <= now.A && now.A <= rows);
        if (k > 0) {
            const TDomino& last = built[std::size_t(k - 1)];
            QVERIFY(last.A < now.A || (last.A == now.A && last.B < now.B));
        }
    }
    if (rows == 4) {
        const std::vector<TDomino> expected{{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
        QCOMPARE(built, expected);
    }

    std::vector<TDomino> received;
    for (int c = 1; c <= puzzle.Cols; ++c)
        for (int r = 1; r <= puzzle.Rows; ++r)
            if (puzzle.Board[c][r].DominoNo > 0)
                received.insert(received.begin(), TDomino{puzzle.Board[c][r].Half1, puzzle.Board[c][r].Half2});
    QCOMPARE(received, built);
}

// One deal worked by hand. The tiling comes from "horizontal first" on 5 x 4:
// columns 1 and 3 of horizontal dominoes, column 5 of two vertical ones. Each
// dealt domino changes places with the last undealt one, which decides what a
// later index picks.
void GeneratorTest::dealHandWorked()
{
    ScriptedRandom tiling({}, 1);
    TPuzzle puzzle(tiling);
    Shape(puzzle, 4);
    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));

    ScriptedRandom deal({9, 1, 0, 0, 3, 1, 5, 0, 2, 1, 4, 0, 0, 1, 1, 0, 1, 1, 0, 0});
    puzzle.SetRandom(deal);
    puzzle.DealNumbers();
    QCOMPARE(deal.Remaining(), std::size_t(0));

    // Rows from top to bottom, columns left to right.
    const QStringList dirs{"HHHHV", "HHHHV", "HHHHV", "HHHHV"};
    const QList<QList<int>> numbers{{1, 0, 5, 0, 9}, {2, 0, 6, 0, 0}, {3, 0, 7, 0, 10}, {4, 0, 8, 0, 0}};
    const QStringList values{"44224", "11231", "31432", "33124"};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const TCell& cell = puzzle.Board[c][r];
            QCOMPARE(cell.Dir, dirs[r - 1].at(c - 1).toLatin1());
            QCOMPARE(cell.DominoNo, numbers[r - 1][c - 1]);
            QCOMPARE(cell.Value, values[r - 1].at(c - 1).digitValue());
        }
    }
    // Halves of the anchors in dealing order.
    const QList<std::tuple<int, int, int, int>> halves{
        {1, 1, 4, 4}, {1, 2, 1, 1}, {1, 3, 3, 1}, {1, 4, 3, 3}, {3, 1, 2, 2},
        {3, 2, 2, 3}, {3, 3, 4, 3}, {3, 4, 1, 2}, {5, 1, 4, 1}, {5, 3, 2, 4}};
    for (const auto& [c, r, h1, h2] : halves) {
        QCOMPARE(int(puzzle.Board[c][r].Half1), h1);
        QCOMPARE(int(puzzle.Board[c][r].Half2), h2);
        QCOMPARE(int(PartnerOf(puzzle.Board, c, r).Half1), 0);
        QCOMPARE(int(PartnerOf(puzzle.Board, c, r).Half2), 0);
    }
    const std::vector<TDomino> order{{4, 2}, {4, 1}, {2, 1}, {4, 3}, {3, 2}, {2, 2}, {3, 3}, {3, 1}, {1, 1}, {4, 4}};
    QCOMPARE(puzzle.Dominoes, order);
}

QTEST_APPLESS_MAIN(GeneratorTest)
#include "test_generator.moc"
