// The board grid: its shape and cell layout for each size, the mapping of
// picture pixels to cells (the view's geometry), and the copy and clear that a
// new puzzle and a reset are made of.

#include <QtTest>

#include "ModelSupport.h"
#include "ui/board/BoardGeometry.h"

using support::Background;
using support::LaidOutPicture;
using support::Shape;

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void smallestBoardLayout();
    void pixelToCell_data();
    void pixelToCell();
    void cellSizeFromGivenPicture_data();
    void cellSizeFromGivenPicture();
    void newPuzzleRewritesEveryCell_data();
    void newPuzzleRewritesEveryCell();
    void copyThenClear_data();
    void copyThenClear();
    void copyKeepsDestinationShape();
};

void BoardTest::geometry_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("halfCell");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("setLength");
    QTest::newRow("5 x 4") << 4 << 122 << 61 << 610 << 488 << 10;
    QTest::newRow("6 x 5") << 5 << 102 << 51 << 612 << 510 << 15;
    QTest::newRow("7 x 6") << 6 << 87 << 43 << 609 << 522 << 21;
    QTest::newRow("8 x 7") << 7 << 75 << 37 << 600 << 525 << 28;
    QTest::newRow("9 x 8") << 8 << 66 << 33 << 594 << 528 << 36;
    QTest::newRow("10 x 9") << 9 << 58 << 29 << 580 << 522 << 45;
}

// Every size laid out from the 613 x 529 picture: the cell edge, the picture
// shrunk to whole cells, the set length, and every cell as InitBoard leaves it.
void BoardTest::geometry()
{
    QFETCH(int, rows);
    QFETCH(int, cellSize);
    QFETCH(int, halfCell);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, setLength);
    const int cols = rows + 1;

    ClockRandom random(1);
    TPuzzle puzzle(random);
    puzzle.Cols = cols;
    puzzle.Rows = rows;
    puzzle.BackColor = Background;
    puzzle.InitBoard();
    const TBoardGeometry geometry = TBoardGeometry::For(cols, rows, LaidOutPicture);
    const TPoint shrunk = geometry.Shrunk();

    QCOMPARE(geometry.CellSize, cellSize);
    QCOMPARE(geometry.HalfCell, halfCell);
    QCOMPARE(shrunk.X, width);
    QCOMPARE(shrunk.Y, height);
    QCOMPARE(int(puzzle.Dominoes.size()), setLength);

    QCOMPARE(int(puzzle.Board.size()), cols + 2);
    QCOMPARE(int(puzzle.Solution.size()), cols + 2);
    for (int i = 0; i <= cols + 1; ++i) {
        QCOMPARE(int(puzzle.Board[i].size()), rows + 2);
        QCOMPARE(int(puzzle.Solution[i].size()), rows + 2);
        for (int j = 0; j <= rows + 1; ++j) {
            const TCell& cell = puzzle.Board[i][j];
            const bool border = i == 0 || i == cols + 1 || j == 0 || j == rows + 1;
            QVERIFY2(cell.Occupied == border, qPrintable(QStringLiteral("cell (%1,%2)").arg(i).arg(j)));
            QCOMPARE(geometry.Origin({i, j}), (TPoint{(i - 1) * cellSize, (j - 1) * cellSize}));
            QCOMPARE(cell.Dir, ' ');
            QCOMPARE(cell.Color, Background);
            QCOMPARE(cell.Value, 0);
            QCOMPARE(cell.DominoNo, 0);
            QCOMPARE(cell.Half1, std::uint8_t(0));
            QCOMPARE(cell.Half2, std::uint8_t(0));
        }
    }
    // The last playing cell ends exactly at the shrunk picture's edge.
    QCOMPARE(geometry.Origin({cols, rows}).X + cellSize, width);
    QCOMPARE(geometry.Origin({cols, rows}).Y + cellSize, height);
}

// The 5 x 4 board, counted and probed at its corners.
void BoardTest::smallestBoardLayout()
{
    ClockRandom random(1);
    TPuzzle puzzle(random);
    Shape(puzzle, 4);

    QCOMPARE(int(puzzle.Board.size()), 7);
    int free = 0;
    int occupied = 0;
    for (const auto& column : puzzle.Board) {
        QCOMPARE(int(column.size()), 6);
        for (const TCell& cell : column)
            ++(cell.Occupied ? occupied : free);
    }
    QCOMPARE(free, 20);
    QCOMPARE(occupied, 22);
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 4; ++r)
            QVERIFY(!puzzle.Board[c][r].Occupied);

    const TBoardGeometry geometry = TBoardGeometry::For(5, 4, LaidOutPicture);
    QCOMPARE(geometry.Origin({1, 1}), (TPoint{0, 0}));
    QCOMPARE(geometry.Origin({5, 4}), (TPoint{488, 366}));
    QCOMPARE(geometry.Origin({0, 0}), (TPoint{-122, -122}));
    QCOMPARE(geometry.Origin({6, 5}), (TPoint{610, 488}));
}

void BoardTest::pixelToCell_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("5 x 4, top-left pixel") << 4 << 0 << 0 << 1 << 1;
    QTest::newRow("5 x 4, last pixel of column 1") << 4 << 121 << 121 << 1 << 1;
    QTest::newRow("5 x 4, first pixel of column 2") << 4 << 122 << 122 << 2 << 2;
    QTest::newRow("5 x 4, last playing pixel") << 4 << 609 << 487 << 5 << 4;
    QTest::newRow("5 x 4, just past the picture") << 4 << 610 << 488 << 6 << 5;
    QTest::newRow("10 x 9, 57 and 58") << 9 << 57 << 58 << 1 << 2;
}

// The mapping X div CellSize + 1 lands on the one cell whose square, as laid out
// by InitBoard, contains the pixel.
void BoardTest::pixelToCell()
{
    QFETCH(int, rows);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, column);
    QFETCH(int, row);

    const TBoardGeometry geometry = TBoardGeometry::For(rows + 1, rows, LaidOutPicture);

    QCOMPARE(geometry.CellAt(x, y), (TCellAt{column, row}));

    int containing = 0;
    for (int i = 0; i <= geometry.Cols + 1; ++i) {
        for (int j = 0; j <= geometry.Rows + 1; ++j) {
            const TPoint pos = geometry.Origin({i, j});
            if (pos.X <= x && x < pos.X + geometry.CellSize && pos.Y <= y && y < pos.Y + geometry.CellSize) {
                ++containing;
                QCOMPARE(i, column);
                QCOMPARE(j, row);
            }
        }
    }
    QCOMPARE(containing, 1);
}

void BoardTest::cellSizeFromGivenPicture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<TPoint>("shrunk");
    QTest::newRow("picture given back its laid-out size") << 613 << 529 << 122 << TPoint{610, 488};
    QTest::newRow("picture left as 10 x 9 shrank it") << 580 << 522 << 116 << TPoint{580, 464};
}

// From 10 x 9 down to 5 x 4: the cell size follows the picture size that the
// call is given, so the window must hand back the laid-out size first.
void BoardTest::cellSizeFromGivenPicture()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cellSize);
    QFETCH(TPoint, shrunk);

    QCOMPARE(TBoardGeometry::For(10, 9, LaidOutPicture).Shrunk(), (TPoint{580, 522}));

    const TBoardGeometry geometry = TBoardGeometry::For(5, 4, TPoint{width, height});
    QCOMPARE(geometry.Shrunk(), shrunk);
    QCOMPARE(geometry.CellSize, cellSize);
    QCOMPARE(geometry.HalfCell, cellSize / 2);
    QCOMPARE(geometry.Origin({5, 4}), (TPoint{4 * cellSize, 3 * cellSize}));
}

void BoardTest::newPuzzleRewritesEveryCell_data()
{
    QTest::addColumn<int>("fromRows");
    QTest::addColumn<int>("toRows");
    QTest::newRow("6 x 5 again") << 5 << 5;
    QTest::newRow("10 x 9 to 5 x 4") << 9 << 4;
    QTest::newRow("5 x 4 to 10 x 9") << 4 << 9;
}

// Whatever the last game left in the boards, border ring included, InitBoard
// gives the same board as on a puzzle that never held a game.
void BoardTest::newPuzzleRewritesEveryCell()
{
    QFETCH(int, fromRows);
    QFETCH(int, toRows);

    ClockRandom random(7);
    TPuzzle puzzle(random);
    Shape(puzzle, fromRows);
    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));
    puzzle.DealNumbers();
    CopyBoard(puzzle.Board, puzzle.Solution);
    // Every field wrong somewhere, Occupied both ways on playing and border cells.
    for (std::size_t c = 0; c < puzzle.Board.size(); ++c)
        for (std::size_t r = 0; r < puzzle.Board[c].size(); ++r)
            puzzle.Board[c][r] = TCell{(c + r) % 2 == 0, 17, 'X', 8, 0x123456, 5, 6};

    Shape(puzzle, toRows);

    ClockRandom otherRandom(1);
    TPuzzle fresh(otherRandom);
    Shape(fresh, toRows);
    QVERIFY_SAME_BOARD(puzzle.Board, fresh.Board);
    QCOMPARE(puzzle.Solution.size(), fresh.Board.size());
    for (const auto& column : puzzle.Solution)
        QCOMPARE(column.size(), fresh.Board.front().size());
    QCOMPARE(puzzle.Dominoes.size(), fresh.Dominoes.size());
}

void BoardTest::copyThenClear_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("5 x 4") << 4 << 3u;
    QTest::newRow("8 x 7") << 7 << 11u;
    QTest::newRow("10 x 9") << 9 << 5u;
}

// The new-puzzle path (copy to Solution, clear Board) and the reset path (copy
// back, clear again) on a dealt board whose cells also carry painted colours.
void BoardTest::copyThenClear()
{
    QFETCH(int, rows);
    QFETCH(quint32, seed);

    ClockRandom random(seed);
    TPuzzle puzzle(random);
    Shape(puzzle, rows);
    QVERIFY(puzzle.PlaceDominoes(1, 0, 1));
    puzzle.DealNumbers();
    // Colours that differ from cell to cell, so that a clear that repaints shows.
    for (int c = 1; c <= puzzle.Cols; ++c)
        for (int r = 1; r <= puzzle.Rows; ++r)
            puzzle.Board[c][r].Color = TColor(0x010203u * TColor(c * 16 + r));
    // A border cell with marks of its own, which neither clear nor copy may lose.
    puzzle.Board[puzzle.Cols + 1][2].Value = 7;
    const TBoard dealt = puzzle.Board;

    const TCell junk{false, 9, 'X', 3, 0x0000FF, 1, 2};
    for (auto& column : puzzle.Solution)
        for (TCell& cell : column)
            cell = junk;

    CopyBoard(puzzle.Board, puzzle.Solution);
    QVERIFY_SAME_BOARD(puzzle.Solution, dealt);

    puzzle.ClearBoard();
    QVERIFY_SAME_BOARD(puzzle.Solution, dealt);
    for (int c = 0; c <= puzzle.Cols + 1; ++c) {
        for (int r = 0; r <= puzzle.Rows + 1; ++r) {
            const TCell& cell = puzzle.Board[c][r];
            const TCell& solved = dealt[c][r];
            const QByteArray where = QStringLiteral("cell (%1,%2)").arg(c).arg(r).toLatin1();
            if (!puzzle.IsPlayingCell(c, r)) {
                QVERIFY2(cell == solved, where.constData());
                QVERIFY2(cell.Occupied, where.constData());
                continue;
            }
            QVERIFY2(!cell.Occupied, where.constData());
            QVERIFY2(cell.DominoNo == 0, where.constData());
            QVERIFY2(cell.Value == solved.Value && cell.Value >= 1, where.constData());
            QVERIFY2(cell.Dir == solved.Dir && cell.Dir != ' ', where.constData());
            QVERIFY2(cell.Half1 == solved.Half1 && cell.Half2 == solved.Half2, where.constData());
            QVERIFY2(cell.Color == solved.Color, where.constData());
        }
    }
    const TBoard cleared = puzzle.Board;

    // The player covers a few cells; a reset gives back the cleared puzzle.
    for (int r = 1; r <= puzzle.Rows; ++r) {
        puzzle.Board[1][r].Occupied = true;
        puzzle.Board[1][r].DominoNo = r;
        puzzle.Board[1][r].Dir = 'V';
        puzzle.Board[1][r].Color = 0x00FF00;
    }
    CopyBoard(puzzle.Solution, puzzle.Board);
    QVERIFY_SAME_BOARD(puzzle.Board, dealt);
    puzzle.ClearBoard();
    QVERIFY_SAME_BOARD(puzzle.Board, cleared);
}

// A destination larger than the source keeps its shape and the cells the
// source does not reach.
void BoardTest::copyKeepsDestinationShape()
{
    ClockRandom random(2);
    TPuzzle small(random);
    Shape(small, 4);
    TPuzzle large(random);
    Shape(large, 9);
    const TBoard before = large.Board;

    CopyBoard(small.Board, large.Board);

    QCOMPARE(large.Board.size(), before.size());
    for (std::size_t c = 0; c < before.size(); ++c) {
        QCOMPARE(large.Board[c].size(), before[c].size());
        for (std::size_t r = 0; r < before[c].size(); ++r) {
            const bool reached = c < small.Board.size() && r < small.Board[c].size();
            QVERIFY(large.Board[c][r] == (reached ? small.Board[c][r] : before[c][r]));
        }
    }
}

QTEST_APPLESS_MAIN(BoardTest)
#include "test_board.moc"
