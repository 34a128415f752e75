// The "no domino here" marks on their own: which edges they lie on, what is
// refused, what laying a domino clears, and equality for the undo history.

#include <QTest>

#include "model/EdgeMarks.h"

Q_DECLARE_METATYPE(TCellAt)

namespace {
using Edge = std::pair<TCellAt, TCellAt>;

TEdgeMarks Board(int cols, int rows)
{
    TEdgeMarks marks;
    marks.Reset(cols, rows);
    return marks;
}

// Every edge of the board marked.
TEdgeMarks AllMarked(int cols, int rows)
{
    TEdgeMarks marks = Board(cols, rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            if (c < cols)
                marks.Toggle({c, r}, {c + 1, r});
            if (r < rows)
                marks.Toggle({c, r}, {c, r + 1});
        }
    return marks;
}

bool Touches(const Edge& edge, TCellAt cell) { return edge.first == cell || edge.second == cell; }
} // namespace

class EdgeMarksTest : public QObject {
    Q_OBJECT
private slots:
    void toggle_data()
    {
        QTest::addColumn<TCellAt>("a");
        QTest::addColumn<TCellAt>("b");
        QTest::addColumn<TCellAt>("first");
        QTest::addColumn<TCellAt>("second");
        // A 5 x 4 board: across, down, and each named the other way round, at
        // the board's corners and in its middle.
        QTest::newRow("right, top-left corner") << TCellAt{1, 1} << TCellAt{2, 1} << TCellAt{1, 1} << TCellAt{2, 1};
        QTest::newRow("left, top-right corner") << TCellAt{5, 1} << TCellAt{4, 1} << TCellAt{4, 1} << TCellAt{5, 1};
        QTest::newRow("down, bottom-left") << TCellAt{1, 3} << TCellAt{1, 4} << TCellAt{1, 3} << TCellAt{1, 4};
        QTest::newRow("up, bottom-right corner") << TCellAt{5, 4} << TCellAt{5, 3} << TCellAt{5, 3} << TCellAt{5, 4};
        QTest::newRow("right, middle") << TCellAt{3, 2} << TCellAt{4, 2} << TCellAt{3, 2} << TCellAt{4, 2};
        QTest::newRow("up, middle") << TCellAt{3, 3} << TCellAt{3, 2} << TCellAt{3, 2} << TCellAt{3, 3};
        QTest::newRow("last right edge") << TCellAt{5, 4} << TCellAt{4, 4} << TCellAt{4, 4} << TCellAt{5, 4};
    }
    void toggle()
    {
        QFETCH(TCellAt, a);
        QFETCH(TCellAt, b);
        QFETCH(TCellAt, first);
        QFETCH(TCellAt, second);
        const TEdgeMarks empty = Board(5, 4);
        TEdgeMarks marks = empty;
        QVERIFY(marks.Toggle(a, b));
        QVERIFY(marks.Has(a, b));
        QVERIFY(marks.Has(b, a));
        QVERIFY(marks.Any());
        QCOMPARE(marks.Count(), 1);
        QVERIFY((marks.All() == std::vector<Edge>{{first, second}}));
        // Seen from each cell on the side facing the other, and on no other side.
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}})
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                QCOMPARE(marks.HasSide(from, dc, dr), from.Col + dc == to.Col && from.Row + dr == to.Row);
        QVERIFY(marks != empty);

        // Named the other way round it is the same mark, and goes.
        QVERIFY(marks.Toggle(b, a));
        QVERIFY(!marks.Has(a, b));
        QVERIFY(!marks.Any());
        QCOMPARE(marks.Count(), 0);
        QVERIFY(marks == empty);
    }

    void refused_data()
    {
        QTest::addColumn<TCellAt>("a");
        QTest::addColumn<TCellAt>("b");
        QTest::newRow("same cell") << TCellAt{2, 2} << TCellAt{2, 2};
        QTest::newRow("diagonal") << TCellAt{2, 2} << TCellAt{3, 3};
        QTest::newRow("two apart") << TCellAt{1, 2} << TCellAt{3, 2};
        QTest::newRow("left of the board") << TCellAt{0, 2} << TCellAt{1, 2};
        QTest::newRow("right of the board") << TCellAt{5, 2} << TCellAt{6, 2};
        QTest::newRow("above the board") << TCellAt{3, 1} << TCellAt{3, 0};
        QTest::newRow("below the board") << TCellAt{3, 5} << TCellAt{3, 4};
        // Would wrap into the next row's first edge if the column went unchecked.
        QTest::newRow("past the row's end") << TCellAt{6, 1} << TCellAt{7, 1};
        QTest::newRow("both outside") << TCellAt{0, 0} << TCellAt{1, 0};
    }
    void refused()
    {
        QFETCH(TCellAt, a);
        QFETCH(TCellAt, b);
        TEdgeMarks marks = Board(5, 4);
        marks.Toggle({2, 1}, {2, 2});
        const TEdgeMarks before = marks;
        QVERIFY(!marks.Toggle(a, b));
        QVERIFY(!marks.Has(a, b));
        QVERIFY(!marks.HasSide(a, b.Col - a.Col, b.Row - a.Row));
        QVERIFY(marks == before);
    }

    void refusedBeforeReset()
    {
        TEdgeMarks marks;
        QVERIFY(!marks.Toggle({1, 1}, {2, 1}));
        QVERIFY(!marks.Any());
    }

    // Every edge of a board is its own mark: none shares its place with another.
    void everyEdgeDistinct_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::newRow("smallest") << 5 << 4;
        QTest::newRow("largest") << 10 << 9;
        QTest::newRow("one row") << 4 << 1;
        QTest::newRow("one column") << 1 << 3;
    }
    void everyEdgeDistinct()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        const TEdgeMarks marks = AllMarked(cols, rows);
        const int edges = (cols - 1) * rows + cols * (rows - 1);
        QCOMPARE(marks.Count(), edges);
        const std::vector<Edge> all = marks.All();
        QCOMPARE(int(all.size()), edges);
        for (const Edge& edge : all) {
            QVERIFY(AreNeighbours(edge.first, edge.second));
            QVERIFY(edge.first.Col < edge.second.Col || edge.first.Row < edge.second.Row);
        }
    }

    // The listing's order does not depend on the order the marks were made in.
    void listedInBoardOrder()
    {
        TEdgeMarks marks = Board(5, 4);
        marks.Toggle({3, 4}, {3, 3});
        marks.Toggle({5, 2}, {4, 2});
        marks.Toggle({2, 1}, {2, 2});
        marks.Toggle({1, 1}, {2, 1});
        marks.Toggle({4, 1}, {4, 2});
        const std::vector<Edge> expected{{{1, 1}, {2, 1}}, {{2, 1}, {2, 2}}, {{4, 1}, {4, 2}},
                                         {{4, 2}, {5, 2}}, {{3, 3}, {3, 4}}};
        QVERIFY(marks.All() == expected);
    }

    void clearAround_data()
    {
        QTest::addColumn<TCellAt>("cell");
        QTest::addColumn<int>("removed");
        QTest::newRow("corner") << TCellAt{1, 1} << 2;
        QTest::newRow("far corner") << TCellAt{5, 4} << 2;
        QTest::newRow("top side") << TCellAt{3, 1} << 3;
        QTest::newRow("right side") << TCellAt{5, 2} << 3;
        QTest::newRow("middle") << TCellAt{3, 2} << 4;
        QTest::newRow("outside") << TCellAt{6, 2} << 0;
    }
    void clearAround()
    {
        QFETCH(TCellAt, cell);
        QFETCH(int, removed);
        const TEdgeMarks full = AllMarked(5, 4);
        TEdgeMarks marks = full;
        marks.ClearAround(cell);
        QCOMPARE(marks.Count(), full.Count() - removed);
        // Exactly the edges of the cell went: every other mark stays.
        for (const Edge& edge : full.All())
            QCOMPARE(marks.Has(edge.first, edge.second), !Touches(edge, cell));
    }

    void equality()
    {
        TEdgeMarks one = Board(5, 4);
        one.Toggle({1, 1}, {2, 1});
        one.Toggle({3, 3}, {3, 4});
        TEdgeMarks other = Board(5, 4);
        other.Toggle({3, 4}, {3, 3});
        other.Toggle({2, 1}, {1, 1});
        QVERIFY(one == other);

        // A copy is a value of its own, as a kept state must be.
        TEdgeMarks copy = one;
        copy.Toggle({4, 4}, {5, 4});
        QVERIFY(copy != one);
        QCOMPARE(one.Count(), 2);

        // No marks on boards of different sizes are still different boards.
        QVERIFY(Board(5, 4) != Board(6, 5));

        one.Clear();
        QVERIFY(!one.Any());
        QVERIFY(one == Board(5, 4));
    }

    // A new board of another size starts without marks, and its edges are its own.
    void resetToAnotherSize()
    {
        TEdgeMarks marks = AllMarked(10, 9);
        marks.Reset(5, 4);
        QVERIFY(!marks.Any());
        QVERIFY(marks == Board(5, 4));
        QVERIFY(!marks.Toggle({6, 1}, {7, 1}));
        QVERIFY(!marks.Toggle({1, 5}, {1, 6}));
        QVERIFY(marks.Toggle({5, 3}, {5, 4}));
        QCOMPARE(marks.Count(), 1);
    }
};

QTEST_APPLESS_MAIN(EdgeMarksTest)
#include "test_edge_marks.moc"
