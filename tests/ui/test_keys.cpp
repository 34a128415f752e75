// Playing with the keyboard on the board: the cursor, the pick, laying and
// taking off by keys, and that all of it follows the mouse's rules exactly.

#include <QApplication>
#include <QTest>
#include <memory>

#include "GameState.h"
#include "MessageRecorder.h"
#include "WindowFixture.h"

namespace {
// Plays on the board by keys and holds the outcome against the same moves made by mouse.
// AfterMouse plays the mouse's game, keeps its state and leaves a fresh window of the same seed,
// on which the test then plays by keys; it replaces the window, so it has to run before any key
// play. A recorder collects messages, and an observer collects moves of the mouse pointer, which
// key play must not cause. The window is shown only in the tests about focus, cursor pixels and
// the help key.
const QString NotAvailable = QStringLiteral("Dieser Domino-Stein ist nicht mehr verfügbar");
const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");
} // namespace

class KeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ClockRandom> random;
    // Holds a raw pointer's worth of dependence on random, and is therefore declared after it and
    // destroyed first.
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<MessageRecorder> messages;
    // Pointer positions reported by the cursor observer. Tests clear it after mouse play and
    // expect it to stay empty through the keys.
    std::vector<QPoint> warps;

    // The old window goes first, because replacing random destroys the generator that window was
    // given.
    void Start(std::uint32_t seed)
    {
        window.reset();
        random = std::make_unique<ClockRandom>(seed);
        window = std::make_unique<TMainWindow>(random.get());
    }
    void Show()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    const TBoardKeys& Keys() { return BoardKeysOf(*window); }
    void Key(int key) { QTest::keyClick(window->boardView, Qt::Key(key)); }
    // The leading :: reaches the fixture's function, which this member hides.
    void CursorTo(int c, int r) { ::CursorTo(*window, c, r); }
    // Meant for neighbouring cells: the column decides first, the row only when the columns are
    // equal. From 3,2 to 2,2 gives Left, from 2,2 to 2,3 Down.
    static int ArrowTowards(int c1, int r1, int c2, int r2)
    {
        if (c2 > c1)
            return Qt::Key_Right;
        if (c2 < c1)
            return Qt::Key_Left;
        return r2 > r1 ? Qt::Key_Down : Qt::Key_Up;
    }
    // Three moves in order: the cursor goes to the first cell, Space picks it up, and the arrow
    // towards the second cell lays the domino.
    void LayByKeys(int c1, int r1, int c2, int r2)
    {
        CursorTo(c1, r1);
        Key(Qt::Key_Space);
        Key(ArrowTowards(c1, r1, c2, r2));
    }
    // The state a fresh game of the same seed reaches by the mouse.
    GameState AfterMouse(std::uint32_t seed, const std::function<void()>& play)
    {
        // The callback looks up the window member when it runs, so it drives the window built here
        // and not the one there was when the lambda was written. The second Start gives the keys
        // the same puzzle and the same draws from the beginning.
        Start(seed);
        play();
        const GameState state = StateOf(*window);
        Start(seed);
        return state;
    }

private slots:
    void init()
    {
        messages = std::make_unique<MessageRecorder>();
        warps.clear();
        // The observer captures this test object, so cleanup takes it away again before the window
        // goes.
        SetCursorObserver([this](int x, int y) { warps.emplace_back(x, y); });
        Start(11);
    }
    void cleanup()
    {
        SetCursorObserver(nullptr);
        window.reset();
        messages.reset();
    }

    // The start is the cell picked up and the end the neighbour the arrow points to. The opposite
    // directions cover the same two cells, so only the order differs. 6,5 is the bottom right
    // corner of the opening board.
    void layInEachDirection_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("right") << QPoint(2, 2) << QPoint(3, 2);
        QTest::newRow("left") << QPoint(3, 2) << QPoint(2, 2);
        QTest::newRow("down") << QPoint(2, 2) << QPoint(2, 3);
        QTest::newRow("up") << QPoint(2, 3) << QPoint(2, 2);
        QTest::newRow("at the right edge") << QPoint(6, 5) << QPoint(5, 5);
    }
    // Board, colours, lists, tags and the count are exactly a drag's.
    void layInEachDirection()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        const GameState byMouse =
            AfterMouse(11, [&] { DragCells(*window, start.x(), start.y(), end.x(), end.y()); });
        // The drag in AfterMouse may have moved the pointer; only the keys are to be judged below.
        warps.clear();

        LayByKeys(start.x(), start.y(), end.x(), end.y());

        QCOMPARE(StateOf(*window), byMouse);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        QVERIFY(!Keys().HasPick());
        // After a successful lay the cursor stands on the second cell, where the arrow pointed.
        QCOMPARE(Keys().CursorCol(), end.x());
        QCOMPARE(Keys().CursorRow(), end.y());
        QVERIFY(warps.empty());
        QVERIFY(messages->Texts.isEmpty());
        // The mouse's drag state is the mouse's alone.
        QCOMPARE(window->Drag().Col, 0);
    }

    void refusedPairAsByMouse()
    {
        // Lay a domino, then find another free pair with its label.
        LayByKeys(1, 1, 2, 1);
        // Two pairs with the same label stand for the same domino, and the set holds it once, so a
        // second pair must be refused.
        const std::string laid = DominoLabel(ShownBoard(*window)[1][1].Value, ShownBoard(*window)[2][1].Value);
        for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
            for (int r = 1; r <= ShownPosition(*window).Rows; ++r)
                for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
                    // Looking only right and down meets each neighbouring pair once.
                    const int c2 = c + step.x(), r2 = r + step.y();
                    // The bounds are tested first, so the board is not read past its last column
                    // or row.
                    if (c2 > ShownPosition(*window).Cols || r2 > ShownPosition(*window).Rows || ShownBoard(*window)[c][r].Occupied ||
                        ShownBoard(*window)[c2][r2].Occupied ||
                        DominoLabel(ShownBoard(*window)[c][r].Value, ShownBoard(*window)[c2][r2].Value) != laid)
                        continue;
                    const GameState before = StateOf(*window);
                    LayByKeys(c, r, c2, r2);
                    // A refusal gives one message, leaves the state alone and drops the pick. The
                    // cursor stays on the first cell, while a successful lay moves it to the
                    // second.
                    QCOMPARE(messages->Texts, QStringList{NotAvailable});
                    QCOMPARE(StateOf(*window), before);
                    QVERIFY(!Keys().HasPick());
                    QCOMPARE(Keys().CursorCol(), c);
                    QCOMPARE(Keys().CursorRow(), r);
                    return;
                }
        // With no such pair there is nothing to refuse, and the test reports itself as skipped
        // rather than passed.
        QSKIP("seed 11 has no second pair with the laid label");
    }

    // The arrow from 1,1 points at 2,1, already covered by the vertical domino. Unlike a domino
    // that is used up, this brings no message; the pick is dropped all the same.
    void coveredNeighbourLaysNothing()
    {
        LayByKeys(2, 1, 2, 2);
        const GameState before = StateOf(*window);
        LayByKeys(1, 1, 2, 1);
        QCOMPARE(StateOf(*window), before);
        QVERIFY(messages->Texts.isEmpty());
        QVERIFY(!Keys().HasPick());
    }

    // Each key is tried on one of the domino's two cells, since either must take the whole domino
    // off.
    void takeOffByEachKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onAnchor");
        QTest::newRow("Space on the anchor") << int(Qt::Key_Space) << true;
        QTest::newRow("Return on the partner") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on the anchor") << int(Qt::Key_Enter) << true;
        QTest::newRow("Delete on the partner") << int(Qt::Key_Delete) << false;
        QTest::newRow("Backspace on the anchor") << int(Qt::Key_Backspace) << true;
    }
    void takeOffByEachKey()
    {
        QFETCH(int, key);
        QFETCH(bool, onAnchor);
        // The domino is laid from 3,3 to 3,4, so 3,3 is the anchor and 3,4 the partner.
        const QPoint cell = onAnchor ? QPoint(3, 3) : QPoint(3, 4);
        const GameState byMouse = AfterMouse(11, [&] {
            DragCells(*window, 3, 3, 3, 4);
            // The second domino makes the one taken off not the last one laid.
            DragCells(*window, 1, 1, 2, 1);
            QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, cell.x(), cell.y()));
        });
        LayByKeys(3, 3, 3, 4);
        LayByKeys(1, 1, 2, 1);
        // Cleared after the lays, so only the way to the cell and the key that takes off are
        // watched.
        warps.clear();
        CursorTo(cell.x(), cell.y());
        Key(key);
        // Colours differ from the mouse's game only if a draw differs: they must not.
        QCOMPARE(StateOf(*window), byMouse);
        // Taking off by key leaves the drag column at -1, whereas a lay by keys on a fresh window
        // leaves it at 0.
        QCOMPARE(window->Drag().Col, -1);
        QVERIFY(warps.empty());
    }

    // On a free cell Delete and Backspace must neither change the game nor start a pick, as Space
    // would.
    void freeCellKeysTakeNothing()
    {
        const GameState before = StateOf(*window);
        Key(Qt::Key_Delete);
        Key(Qt::Key_Backspace);
        QCOMPARE(StateOf(*window), before);
        QVERIFY(!Keys().HasPick());
    }

    // Besides Escape, the keys that make a pick also drop it when pressed again on the same cell.
    void dropThePick_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space again") << int(Qt::Key_Space);
        QTest::newRow("Return again") << int(Qt::Key_Return);
    }
    void dropThePick()
    {
        QFETCH(int, key);
        CursorTo(2, 2);
        Key(Qt::Key_Space);
        QVERIFY(Keys().HasPick());
        QCOMPARE(Keys().PickCol(), 2);
        QCOMPARE(Keys().PickRow(), 2);
        Key(key);
        QVERIFY(!Keys().HasPick());
        // Without a pick the arrow only moves.
        const GameState before = StateOf(*window);
        // A pick that had survived would turn this key into an attempt to lay 2,2 with 3,2.
        Key(Qt::Key_Right);
        QCOMPARE(StateOf(*window), before);
        QCOMPARE(Keys().CursorCol(), 3);
    }

    // The opening board has columns 1 to 6 and rows 1 to 5; each row of data pairs a border cell
    // with the arrow that leads off the board.
    void edges_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<int>("key");
        QTest::newRow("left") << QPoint(1, 3) << int(Qt::Key_Left);
        QTest::newRow("top") << QPoint(3, 1) << int(Qt::Key_Up);
        QTest::newRow("right") << QPoint(6, 3) << int(Qt::Key_Right);
        QTest::newRow("bottom") << QPoint(3, 5) << int(Qt::Key_Down);
    }
    void edges()
    {
        QFETCH(QPoint, corner);
        QFETCH(int, key);
        CursorTo(corner.x(), corner.y());
        Key(key);
        // The cursor stops at the edge and does not wrap to the other side.
        QCOMPARE(QPoint(Keys().CursorCol(), Keys().CursorRow()), corner);
        // A pick at the edge waits for a direction that has a cell.
        Key(Qt::Key_Space);
        const GameState before = StateOf(*window);
        // An arrow off the board keeps the pick, whereas one towards a covered cell drops it.
        Key(key);
        QCOMPARE(StateOf(*window), before);
        QVERIFY(Keys().HasPick());
        QCOMPARE(QPoint(Keys().PickCol(), Keys().PickRow()), corner);
    }

    void newPuzzleSendsCursorHome()
    {
        CursorTo(4, 3);
        // Reset and solution keep the puzzle, so the cursor stays where it was.
        window->resetButton->click();
        QCOMPARE(QPoint(Keys().CursorCol(), Keys().CursorRow()), QPoint(4, 3));
        window->solutionButton->click();
        QCOMPARE(QPoint(Keys().CursorCol(), Keys().CursorRow()), QPoint(4, 3));
        // 6,5 does not exist on the 5 by 4 board chosen next, so a cursor or pick left there would
        // lie outside it.
        CursorTo(6, 5);
        Key(Qt::Key_Space);
        window->sizeGroup->SetItemIndex(0);
        QCOMPARE(QPoint(Keys().CursorCol(), Keys().CursorRow()), QPoint(1, 1));
        QVERIFY(!Keys().HasPick());
        CursorTo(4, 3);
        window->newPuzzleButton->click();
        QCOMPARE(QPoint(Keys().CursorCol(), Keys().CursorRow()), QPoint(1, 1));
    }

    // The press on another cell ends the pick made by key, so the two ways of laying cannot both
    // be under way.
    void mouseDropsThePick()
    {
        CursorTo(2, 2);
        Key(Qt::Key_Space);
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 5, 5));
        QVERIFY(!Keys().HasPick());
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 5, 5));
    }

    // The cursor lies over the picture only while the board has the focus and a
    // key was the last input to it; the drawing surface never holds it.
    void cursorOnlyAfterKeyWithFocus()
    {
        Show();
        const QImage surface = window->boardView->Canvas().Image().copy();
        // Grabs the board as it is painted, overlays included, while the canvas holds only the
        // drawing beneath. The pixel 2,2 lies in the top left corner, where the cursor's line
        // shows when it stands on 1,1.
        const auto shownPixel = [this](int x, int y) { return window->boardView->grab().toImage().pixelColor(x, y); };
        const QColor plain = shownPixel(2, 2);
        QVERIFY(!Keys().CursorShown());

        // A click gives the board the focus, but no cursor.
        QTest::mouseClick(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 3, 3));
        QVERIFY(window->boardView->hasFocus());
        QVERIFY(!Keys().CursorShown());
        QCOMPARE(shownPixel(2, 2), plain);

        // At column 1 Left moves nothing, but as a key it brings the cursor into view. The black
        // corner pixel tells that the cursor is still on 1,1 and did not follow the click to 3,3.
        Key(Qt::Key_Left);
        QVERIFY(Keys().CursorShown());
        QCOMPARE(shownPixel(2, 2), QColor(Qt::black));
        QCOMPARE(window->boardView->Canvas().Image(), surface);

        // Another control takes the focus: the cursor goes, and comes back with it.
        window->newPuzzleButton->setFocus(Qt::TabFocusReason);
        QVERIFY(!Keys().CursorShown());
        QCOMPARE(shownPixel(2, 2), plain);
        window->boardView->setFocus(Qt::TabFocusReason);
        QVERIFY(Keys().CursorShown());

        // A press hides it until the next key.
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 3, 3));
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 3, 3));
        QVERIFY(!Keys().CursorShown());
        QCOMPARE(shownPixel(2, 2), plain);
        // After all the showing and hiding the canvas is still the one copied at the start.
        QCOMPARE(window->boardView->Canvas().Image(), surface);
    }

    // The window still opens on its first button, however the chain reaches the board.
    void openingFocus()
    {
        Show();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->newPuzzleButton));
        QVERIFY(!Keys().CursorShown());
    }

    // Tab from the used list reaches the board, the next Tab "Menü", and the one after wraps to "Neues Puzzle".
    void tabToTheBoard()
    {
        Show();
        window->usedList->setFocus(Qt::TabFocusReason);
        // Each Tab is sent to the widget that should hold the focus by then, so the checks between
        // them keep the chain honest.
        QTest::keyClick(window->usedList, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->boardView));
        QVERIFY(Keys().CursorShown());
        QTest::keyClick(window->boardView, Qt::Key_Tab);
        QWidget* menu = window->findChild<QWidget*>(QStringLiteral("menuButton"));
        QCOMPARE(QApplication::focusWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->newPuzzleButton));
    }

    // F1 is pressed on a button, not on the board, and must bring up one help text without
    // touching the game.
    void helpFromAnywhere()
    {
        Show();
        window->solutionButton->setFocus(Qt::TabFocusReason);
        const GameState before = StateOf(*window);
        QTest::keyClick(window->solutionButton, Qt::Key_F1);
        // A failed comparison leaves the test here, so front() is not called on an empty list.
        QCOMPARE(messages->Texts.size(), 1);
        QVERIFY(messages->Texts.front().contains(QStringLiteral("Pfeiltasten")));
        QVERIFY(messages->Texts.front().contains(QStringLiteral("Domino")));
        QCOMPARE(StateOf(*window), before);
    }

    // A whole game by keys alone, ending in the congratulation.
    void wholeGameByKeys()
    {
        window->sizeGroup->SetItemIndex(0);
        Covering covering;
        ForEachCovering(ShownValues(*window), ShownPosition(*window).Cols, ShownPosition(*window).Rows, [&](const Covering& found) {
            covering = found;
            return true;
        });
        // 5 by 4 cells are covered by 10 dominoes; a shorter covering would mean that none was
        // found.
        QCOMPARE(int(covering.size()), 10);
        for (const Placement& p : covering)
            LayByKeys(p.c2, p.r2, p.c1, p.r1);
        // The lays run from each placement's second cell back to its first, so the arrows point
        // the opposite way to the drags in the history tests. Only the tenth lay completes the
        // board, hence a single message.
        QCOMPARE(ShownGame(*window).Placed(), 10);
        QCOMPARE(messages->Texts, QStringList{Congratulation});
        QVERIFY(warps.empty());
    }
};

// The main made here creates the QApplication before the tests run, which the windows need.
QTEST_MAIN(KeysTest)
#include "test_keys.moc"
