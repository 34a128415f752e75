// The position built from a board and the pairs still to lay: what every
// part beside the window sees of the game.

#include <QTest>

#include "ModelSupport.h"
#include "model/Position.h"

class PositionTest : public QObject {
    Q_OBJECT

    // A dealt 5 x 4 board with every cell free, its numbers written in by hand:
    //   1 2 3 4 4
    //   1 2 3 3 4
    //   2 2 1 3 4
    //   1 1 2 3 4
    TBoard Board()
    {
        CountingRandom random(1);
        TPuzzle puzzle(random);
        support::Shape(puzzle, 4);
        const int numbers[4][5] = {{1, 2, 3, 4, 4}, {1, 2, 3, 3, 4}, {2, 2, 1, 3, 4}, {1, 1, 2, 3, 4}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 5; ++c)
                puzzle.Board[c][r].Value = numbers[r - 1][c - 1];
        return puzzle.Board;
    }
    // As the game lays one: the anchor carries the halves and its set index.
    static void Lay(TBoard& board, TCellAt anchor, char dir, int listPosition)
    {
        const TCellAt partner = PartnerOfAnchor(anchor, dir);
        TCell& a = board[anchor.Col][anchor.Row];
        TCell& p = board[partner.Col][partner.Row];
        a.Half1 = p.Half1 = static_cast<std::uint8_t>(a.Value);
        a.Half2 = p.Half2 = static_cast<std::uint8_t>(p.Value);
        a.Dir = p.Dir = dir;
        a.DominoNo = listPosition + 1;
        p.DominoNo = 0;
        a.Occupied = p.Occupied = true;
    }

private slots:
    void laidDominoes()
    {
        TBoard board = Board();
        Lay(board, {2, 1}, 'H', 4); // 2 | 3
        Lay(board, {5, 2}, 'V', 9); // 4 over 4
        // The set but the two laid pairs, in the set's order.
        const std::vector<TDomino> available{{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
        const TPosition position = BuildPosition(board, 5, 4, available);

        QCOMPARE(position.Cols, 5);
        QCOMPARE(position.Rows, 4);
        QCOMPARE(position.SetSize, 10);
        QCOMPARE(position.FreeCells(), 16);
        QCOMPARE(position.Laid.size(), std::size_t(2));

        const TLaidDomino& across = position.Laid[0];
        QCOMPARE(across.Anchor, (TCellAt{2, 1}));
        QCOMPARE(across.Partner, (TCellAt{3, 1}));
        QVERIFY(across.Horizontal());
        QCOMPARE(across.AnchorValue, 2);
        QCOMPARE(across.PartnerValue, 3);
        QCOMPARE(across.High(), 3);
        QCOMPARE(across.Low(), 2);
        QCOMPARE(across.Pair(), (TDomino{3, 2}));
        QCOMPARE(across.SetIndex, 4);

        const TLaidDomino& upright = position.Laid[1];
        QCOMPARE(upright.Anchor, (TCellAt{5, 2}));
        QCOMPARE(upright.Partner, (TCellAt{5, 3}));
        QVERIFY(!upright.Horizontal());
        QCOMPARE(upright.SetIndex, 9);

        // Either cell names its domino; a free cell none.
        QCOMPARE(position.DominoOn({3, 1}), &position.Laid[0]);
        QCOMPARE(position.DominoOn({5, 3}), &position.Laid[1]);
        QCOMPARE(position.DominoOn({1, 1}), nullptr);
        QCOMPARE(position.DominoOn({0, 1}), nullptr);
        QVERIFY(position.IsCovered({2, 1}));
        QVERIFY(!position.IsCovered({4, 1}));
        QCOMPARE(position.Number({4, 3}), 3);
        QCOMPARE(position.CellIndex({1, 2}), 5);

        // The pairs given, in their order.
        QCOMPARE(position.Available.size(), std::size_t(8));
        QCOMPARE(position.Available.front(), (TDomino{1, 1}));
        QCOMPARE(position.Available.back(), (TDomino{4, 3}));
        QVERIFY(position.IsAvailable(1, 4));
        QVERIFY(!position.IsAvailable(3, 2));
        QVERIFY(!position.IsAvailable(4, 4));
    }

    void emptyBoard()
    {
        const TBoard board = Board();
        const TPosition position = BuildPosition(board, 5, 4, {});
        QVERIFY(position.Laid.empty());
        QVERIFY(position.Available.empty());
        QCOMPARE(position.FreeCells(), 20);
        QCOMPARE(position.Number({1, 1}), 1);
        QCOMPARE(position.Number({5, 4}), 4);
    }
};

QTEST_APPLESS_MAIN(PositionTest)
#include "test_position.moc"
