// The player's "no domino here" marks in the window: set by Shift and an
// arrow or by a right press near an edge, drawn over the picture, named in the
// cells' descriptions, removed by a lay, cleared by Zurücksetzen, undone and
// redone with the game.

#include <QApplication>
#include <QTest>
#include <memory>

#include "GameState.h"
#include "WindowFixture.h"

namespace {
// Seed 11's board, 6 x 5, as it is dealt:
//   5 3 4 4 4 5
//   3 3 1 5 1 4
//   2 3 5 5 3 2
//   1 4 2 1 4 2
//   5 2 2 3 1 1
using Edge = std::pair<TCellAt, TCellAt>;
using Edges = std::vector<Edge>;
} // namespace
Q_DECLARE_METATYPE(Edges)

class EdgeMarksWindowTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;
    TMainWindow* window = nullptr;
    MessageRecorder* messages = nullptr;
    std::vector<QPoint> warps;

    Edges Marks() { return window->Position().EdgeMarks.All(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window->boardView, Qt::Key(key), modifiers); }
    void Chord(int key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window, Qt::Key(key), modifiers); }
    void RightClick(QPoint at)
    {
        QTest::mousePress(window->boardView, Qt::RightButton, {}, at);
        QTest::mouseRelease(window->boardView, Qt::RightButton, {}, at);
    }
    QString Description(int c, int r)
    {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window->boardView)->tableInterface();
        return table->cellAt(r - 1, c - 1)->text(QAccessible::Description);
    }

private slots:
    void init()
    {
        QVERIFY(opened.Open(11));
        window = opened.window.get();
        messages = opened.messages.get();
        warps.clear();
        SetCursorObserver([this](int x, int y) { warps.emplace_back(x, y); });
        QCOMPARE(window->CellLayout().CellSize, 102);
    }
    void cleanup()
    {
        SetCursorObserver(nullptr);
        opened.Close();
    }

    // Shift and an arrow marks the edge between the cursor's cell and its
    // neighbour that way; the cursor stays.
    void byKeys_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("covered"); // 3,3 and 4,3 carry a domino first
        QTest::addColumn<Edges>("expected");
        QTest::newRow("right") << QPoint(2, 2) << int(Qt::Key_Right) << false << Edges{{{2, 2}, {3, 2}}};
        QTest::newRow("left") << QPoint(2, 2) << int(Qt::Key_Left) << false << Edges{{{1, 2}, {2, 2}}};
        QTest::newRow("up") << QPoint(2, 2) << int(Qt::Key_Up) << false << Edges{{{2, 1}, {2, 2}}};
        QTest::newRow("down") << QPoint(2, 2) << int(Qt::Key_Down) << false << Edges{{{2, 2}, {2, 3}}};
        QTest::newRow("left edge") << QPoint(1, 3) << int(Qt::Key_Left) << false << Edges{};
        QTest::newRow("bottom edge") << QPoint(4, 5) << int(Qt::Key_Down) << false << Edges{};
        QTest::newRow("right edge") << QPoint(6, 1) << int(Qt::Key_Right) << false << Edges{};
        QTest::newRow("towards a domino") << QPoint(2, 3) << int(Qt::Key_Right) << true << Edges{};
        QTest::newRow("from a domino") << QPoint(3, 3) << int(Qt::Key_Up) << true << Edges{};
        QTest::newRow("beside a domino") << QPoint(2, 3) << int(Qt::Key_Down) << true << Edges{{{2, 3}, {2, 4}}};
    }
    void byKeys()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, key);
        QFETCH(bool, covered);
        QFETCH(Edges, expected);
        if (covered)
            DragCells(*window, 3, 3, 4, 3);
        CursorTo(*window, cursor.x(), cursor.y());
        const QImage canvas = window->boardView->Canvas().Image().copy();
        Key(key, Qt::ShiftModifier);
        QCOMPARE(Marks(), expected);
        QCOMPARE(QPoint(BoardKeysOf(*window).CursorCol(), BoardKeysOf(*window).CursorRow()), cursor);
        // Drawn over the picture; the drawing surface is as it was.
        QCOMPARE(window->boardView->Canvas().Image(), canvas);
        // Again: the mark goes.
        Key(key, Qt::ShiftModifier);
        QVERIFY(Marks().empty());
        QVERIFY(messages->Texts.isEmpty());
    }

    // A right press within six pixels of the edge between two free cells marks
    // it; every other press does what a press does.
    void byMouse_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<Edges>("expected");
        QTest::addColumn<bool>("drags"); // the press starts a drag, with its pointer jump
        // The edge between 1,1 and 2,1 lies between pixel columns 101 and 102.
        QTest::newRow("just left of an edge") << QPoint(96, 50) << int(Qt::RightButton) << Edges{{{1, 1}, {2, 1}}} << false;
        QTest::newRow("just right of it") << QPoint(107, 50) << int(Qt::RightButton) << Edges{{{1, 1}, {2, 1}}} << false;
        QTest::newRow("on the edge") << QPoint(101, 50) << int(Qt::RightButton) << Edges{{{1, 1}, {2, 1}}} << false;
        QTest::newRow("just outside, left") << QPoint(95, 50) << int(Qt::RightButton) << Edges{} << true;
        QTest::newRow("just outside, right") << QPoint(108, 50) << int(Qt::RightButton) << Edges{} << true;
        QTest::newRow("above a lower edge") << QPoint(150, 100) << int(Qt::RightButton) << Edges{{{2, 1}, {2, 2}}} << false;
        QTest::newRow("left button on an edge") << QPoint(101, 50) << int(Qt::LeftButton) << Edges{} << true;
        QTest::newRow("middle button on an edge") << QPoint(101, 50) << int(Qt::MiddleButton) << Edges{} << true;
        QTest::newRow("the board's outer edge") << QPoint(2, 50) << int(Qt::RightButton) << Edges{} << true;
        // At a corner the nearer edge counts; just as near to both, neither does.
        QTest::newRow("corner, nearer the side") << QPoint(100, 97) << int(Qt::RightButton) << Edges{{{1, 1}, {2, 1}}} << false;
        QTest::newRow("corner, as near to both") << QPoint(100, 100) << int(Qt::RightButton) << Edges{} << true;
    }
    void byMouse()
    {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(Edges, expected);
        QFETCH(bool, drags);
        const GameState before = StateOf(*window);
        QTest::mousePress(window->boardView, Qt::MouseButton(button), {}, at);
        QCOMPARE(Marks(), expected);
        QCOMPARE(window->Drag().Col > 0, drags);
        QCOMPARE(warps.size(), std::size_t(drags ? 1 : 0));
        QTest::mouseRelease(window->boardView, Qt::MouseButton(button), {}, at);
        // Nothing is laid by the press or its release, and nothing else changed.
        QCOMPARE(window->Position().Laid.size(), std::size_t(0));
        if (expected.empty())
            QCOMPARE(StateOf(*window), before);
        QVERIFY(messages->Texts.isEmpty());
    }

    // A right press near the edge of a domino takes it off, as before.
    void rightPressOnADomino()
    {
        DragCells(*window, 1, 1, 2, 1);
        QTest::mousePress(window->boardView, Qt::RightButton, {}, QPoint(50, 97));
        QVERIFY(Marks().empty());
        QCOMPARE(window->Position().Laid.size(), std::size_t(0));
    }

    // Seen by a screen reader in the cells' descriptions.
    void described()
    {
        Key(Qt::Key_Right, Qt::ShiftModifier);
        Key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Description(1, 1), QStringLiteral("kein Stein nach rechts, kein Stein nach unten"));
        QCOMPARE(Description(2, 1), QStringLiteral("kein Stein nach links"));
        QCOMPARE(Description(1, 2), QStringLiteral("kein Stein nach oben"));
        QCOMPARE(Description(2, 2), QString());
    }

    // A lay on a cell removes the marks on its edges and no others; a take-off
    // does not bring them back; Zurücksetzen clears them; undo and redo give
    // back exactly each state, marks included.
    void followTheGame()
    {
        const auto mark = [this](int c, int r, int key) {
            CursorTo(*window, c, r);
            Key(key, Qt::ShiftModifier);
        };
        mark(2, 2, Qt::Key_Right); // 2,2 | 3,2
        mark(2, 2, Qt::Key_Down);  // 2,2 / 2,3
        mark(5, 4, Qt::Key_Right); // 5,4 | 6,4
        const GameState marked = StateOf(*window);
        QCOMPARE(Marks().size(), std::size_t(3));
        // Laid over 2,2 and 2,1: both marks on 2,2 go, the far one stays.
        DragCells(*window, 2, 1, 2, 2);
        QCOMPARE(Marks(), (Edges{{{5, 4}, {6, 4}}}));
        const GameState laid = StateOf(*window);
        Chord(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StateOf(*window), marked);
        Chord(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(StateOf(*window), laid);
        // Taken off again, the marks it removed stay gone.
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 2, 2));
        QCOMPARE(Marks(), (Edges{{{5, 4}, {6, 4}}}));
        // A toggle is a step of its own.
        mark(1, 1, Qt::Key_Down);
        const GameState twoMarks = StateOf(*window);
        Chord(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Marks(), (Edges{{{5, 4}, {6, 4}}}));
        Chord(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(StateOf(*window), twoMarks);
        // Zurücksetzen clears them, and is undone with them.
        window->resetButton->click();
        QVERIFY(Marks().empty());
        Chord(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StateOf(*window), twoMarks);
        // The solution leaves no free cell to mark between.
        window->solutionButton->click();
        QVERIFY(Marks().empty());
        Chord(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StateOf(*window), twoMarks);
        // A new puzzle starts without marks and without their history.
        window->newPuzzleButton->click();
        QVERIFY(Marks().empty());
        QCOMPARE(ShownGame(*window).UndoSteps(), std::size_t(0));
    }

    // The bars lie over the picture, across the middle of their edge.
    void drawnOverThePicture()
    {
        const QImage canvas = window->boardView->Canvas().Image().copy();
        const QImage plain = window->boardView->grab().toImage();
        Key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(window->boardView->Canvas().Image(), canvas);
        const QImage shown = window->boardView->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const auto at = [&](const QImage& image, int x, int y) {
            return image.pixelColor(qRound(x * ratio), qRound(y * ratio));
        };
        // On the edge halfway down the first row: black; further along the edge, the picture.
        QCOMPARE(at(shown, 101, 51), QColor(Qt::black));
        QCOMPARE(at(shown, 101, 5), at(plain, 101, 5));
        QCOMPARE(at(shown, 101, 97), at(plain, 101, 97));
        QVERIFY(at(plain, 101, 51) != QColor(Qt::black));
    }
};

QTEST_MAIN(EdgeMarksWindowTest)
#include "test_edge_marks_window.moc"
