// Undo and redo on the real window: every kind of change taken back and
// brought back whole, from anywhere in the window; and the number marks.

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "GameState.h"
#include "MessageRecorder.h"
#include "ListInput.h"
#include "WindowFixture.h"
#include "ui/aids/NumberHighlight.h"

namespace {
// Drives a real main window with drags, clicks and key presses and compares snapshots of the game
// state and the canvas picture before and after undo and redo. The window is built anew for each
// test function and data row from the same seed, 11, so the cells named by number meet the same
// puzzle. Undo and redo go as key chords to whichever widget has the focus, not as calls into the
// window. Messages pile up in the recorder until cleanup, so congratulations are checked as
// running counts. The marks are checked three ways: in the highlight object, in the state, and in
// the pixels of the grabbed board.
const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");
using Action = std::function<void(TMainWindow&)>;

// The key goes straight to the board, whatever has the focus; Chord, by contrast, asks for the
// focus widget.
void KeyOnBoard(TMainWindow& window, int key) { QTest::keyClick(window.boardView, Qt::Key(key)); }

// The mark a cell shows, told by its shape as a player tells it: walking out
// from the centre past the digit, a ring's black line comes as soon along the
// row as along the diagonal, a square frame's only as far out on both axes.
// 0 when nothing black lies within reach, clear of the cursor.
int MarkShown(const QImage& shown, QPoint centre, int reach)
{
    // The result counts steps, not distance, so a diagonal step covers about 1.4 times the length
    // of one along the row. MarkShown tells the two shapes apart by this.
    const auto firstBlack = [&](QPoint step) {
        // The walk starts 8 steps out to pass the digit, which also leaves 0 free to mean that no
        // black was found.
        for (int i = 8; i <= reach; ++i)
            if (shown.pixelColor(centre + step * i) == QColor(Qt::black))
                return i;
        return 0;
    };
    // Only the row to the right and the diagonal down to the right are probed; both shapes are
    // symmetric, so one of each is enough.
    const int along = firstBlack({1, 0});
    const int diagonal = firstBlack({1, 1});
    if (along == 0 && diagonal == 0)
        return 0;
    // -1 equals none of the values a caller expects (0, 1 or 2), so a broken mark fails the
    // comparison instead of passing for a shape.
    if (along == 0 || diagonal == 0)
        return -1; // half a mark: neither shape
    // A ring met after 14 steps along the row is met after about 10 on the diagonal: 100 < 126
    // gives 1. A square met at 14 on both gives 140 < 126, which is false, so 2. The nine tenths
    // leave room for rounding to whole pixels.
    return diagonal * 10 < along * 9 ? 1 : 2;
}

// What the player does in a congratulation row; the domino taken off is the one on cell 1,1.
enum Step { FinishByHand, ShowSolution, TakeOffOne, LayBackOne, StepUndo, StepRedo };
} // namespace
// QTest::addColumn and QFETCH need the type known to Qt's meta-type system, and the macro has to
// stand at global scope, hence after the namespace is closed.
Q_DECLARE_METATYPE(Action)

class HistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ClockRandom> random;
    // Declared after random, so it is destroyed before the generator whose raw pointer it was
    // given.
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<MessageRecorder> messages;

    // A deep copy, so a snapshot stays as it was while the canvas is drawn on further.
    QImage Surface() { return window->boardView->Canvas().Image().copy(); }
    // Shortcuts reach the window from whatever has the focus.
    void Chord(int key, Qt::KeyboardModifiers modifiers)
    {
        // With no focus widget the window itself takes the key, so there is a receiver in either
        // case.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // The chords are the only way these tests undo and redo, so a shortcut that does not get
    // through from the focused widget fails them too.
    void Undo() { Chord(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Chord(Qt::Key_Y, Qt::ControlModifier); }
    void RedoShift() { Chord(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

private slots:
    void init()
    {
        // The recorder is made before the window and in cleanup destroyed after it, so it spans
        // the window's whole life.
        messages = std::make_unique<MessageRecorder>();
        random = std::make_unique<ClockRandom>(11);
        window = std::make_unique<TMainWindow>(random.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // QApplication::focusWidget finds a widget only in the active window, and Chord depends on
        // it.
        QApplication::setActiveWindow(window.get());
    }
    void cleanup()
    {
        window.reset();
        messages.reset();
    }

    // Each row gives one change and the object name of the widget focused before it. When the
    // action runs, undoRedo has already covered 1,1 with 2,1 and 3,2 with 3,3, so the laying rows
    // use other cells and the taking rows aim at these.
    void undoRedo_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("focus");
        QTest::newRow("lay by drag") << Action([](TMainWindow& w) { DragCells(w, 4, 4, 4, 5); })
                                     << "usedList";
        // A radio button keeps the arrow keys to itself, not the shortcuts.
        QTest::newRow("lay by drag, size choice focused")
            << Action([](TMainWindow& w) { DragCells(w, 5, 1, 6, 1); }) << "sizeGroup";
        // Space picks up 5,4 and Right lays the domino over 5,4 and 6,4, which is one step to undo
        // although it took two keys.
        QTest::newRow("lay by keys") << Action([](TMainWindow& w) {
            CursorTo(w, 5, 4);
            KeyOnBoard(w, Qt::Key_Space);
            KeyOnBoard(w, Qt::Key_Right);
        }) << "boardView";
        // The press alone takes the domino off, without a release; 2,1 is the second cell of the
        // domino laid from 1,1.
        QTest::newRow("take off by press") << Action([](TMainWindow& w) {
            QTest::mousePress(w.boardView, Qt::LeftButton, {}, CellCentre(w, 2, 1));
        }) << "newPuzzleButton";
        QTest::newRow("take off by keys") << Action([](TMainWindow& w) {
            CursorTo(w, 1, 1);
            KeyOnBoard(w, Qt::Key_Delete);
        }) << "boardView";
        QTest::newRow("take off by list click") << Action([](TMainWindow& w) {
            ClickEntry(*w.usedList, 1);
        }) << "availableList";
        QTest::newRow("reset") << Action([](TMainWindow& w) { w.resetButton->click(); }) << "resetButton";
        QTest::newRow("solution") << Action([](TMainWindow& w) { w.solutionButton->click(); }) << "solutionButton";
    }

    // The whole state, and the picture, before and after each kind of change.
    void undoRedo()
    {
        QFETCH(Action, action);
        QFETCH(QString, focus);
        // These two lays are steps of their own below the action, so the history holds three steps
        // once it has run.
        DragCells(*window, 1, 1, 2, 1);
        DragCells(*window, 3, 2, 3, 3);
        // For the size choice a single radio button is focused; the other names are looked up as
        // object names. The check below stops a mistyped name before the pointer is used.
        QWidget* focused = focus == "sizeGroup" ? window->sizeGroup->Button(1) : window->findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);

        const GameState before = StateOf(*window);
        const QImage beforeSurface = Surface();
        action(*window);
        const GameState after = StateOf(*window);
        const QImage afterSurface = Surface();
        // An action that missed would leave no step, and the first undo would then take back a lay
        // instead.
        QVERIFY(after != before);

        Undo();
        QCOMPARE(StateOf(*window), before);
        // The canvas is compared apart from the state, so a cell restored in the game but drawn
        // differently is noticed.
        QCOMPARE(Surface(), beforeSurface);
        // Undo leaves no entry selected in either list, also in the row whose action clicks one.
        QVERIFY(window->availableList->selectedItems().isEmpty());
        QVERIFY(window->usedList->selectedItems().isEmpty());
        Redo();
        QCOMPARE(StateOf(*window), after);
        QCOMPARE(Surface(), afterSurface);
        // Ctrl+Shift+Z has to lead to the same state as Ctrl+Y did from the same place.
        Undo();
        RedoShift();
        QCOMPARE(StateOf(*window), after);
        // Two back reach the two laid dominoes' states, in order.
        Undo();
        Undo();
        // The first undo of the pair takes back the action, the second the domino on 3,2 and 3,3,
        // so the one on 1,1 is left.
        QCOMPARE(ShownGame(*window).Placed(), 1);
        Undo();
        QCOMPARE(ShownGame(*window).Placed(), 0);
        QCOMPARE(window->usedList->Count(), 0);
        // This covers the solution row too: neither showing the solution nor redoing it may bring
        // a message.
        QVERIFY(messages->Texts.isEmpty());
    }

    // Showing the solution again recolours it: a step of its own.
    void solutionAgain()
    {
        window->sizeGroup->Button(1)->setFocus(Qt::TabFocusReason);
        window->solutionButton->click();
        const GameState first = StateOf(*window);
        window->solutionButton->click();
        // The two showings must differ, or the undo below could not be told from one that did
        // nothing.
        QVERIFY(StateOf(*window) != first);
        Undo();
        QCOMPARE(StateOf(*window), first);
    }

    // With A and B laid, B undone and C laid, the history is A, C and there is nothing to redo.
    // Two undos therefore empty the board; had B stayed in the history, a third would be needed.
    void newChangeDropsRedo()
    {
        DragCells(*window, 1, 1, 2, 1);
        DragCells(*window, 3, 2, 3, 3);
        Undo();
        DragCells(*window, 5, 4, 6, 4);
        const GameState now = StateOf(*window);
        Redo();
        QCOMPARE(StateOf(*window), now);
        Undo();
        Undo();
        QCOMPARE(ShownGame(*window).Placed(), 0);
        // Undo on an empty history must change nothing.
        Undo();
        QCOMPARE(ShownGame(*window).Placed(), 0);
    }

    // A new puzzle comes either from the button or from choosing another size, and both must clear
    // the history.
    void newPuzzleStartsNewHistory_data()
    {
        QTest::addColumn<bool>("bySize");
        QTest::newRow("Neues Puzzle") << false;
        QTest::newRow("size change") << true;
    }
    // The domino laid first gives the old history a step, so an undo that reached back past the
    // new puzzle would show as a changed state.
    void newPuzzleStartsNewHistory()
    {
        QFETCH(bool, bySize);
        DragCells(*window, 1, 1, 2, 1);
        if (bySize)
            window->sizeGroup->SetItemIndex(4);
        else
            window->newPuzzleButton->click();
        const GameState fresh = StateOf(*window);
        Undo();
        QCOMPARE(StateOf(*window), fresh);
        Redo();
        QCOMPARE(StateOf(*window), fresh);
    }

    // Nothing that changes nothing is a step: a second reset leaves one step to undo.
    void noStepWithoutChange()
    {
        // Were the second reset recorded, the one undo would only return to the empty board and
        // the count would be 0 instead of 1.
        DragCells(*window, 1, 1, 2, 1);
        window->resetButton->click();
        window->resetButton->click();
        Undo();
        QCOMPARE(ShownGame(*window).Placed(), 1);
    }

    // An undo in the middle of a move does two things: it drops the half-made move and takes back
    // the last finished step. Both kinds of half-made move are tried, a drag with the button held
    // and a pick by key.
    void undoDropsDragAndPick()
    {
        DragCells(*window, 1, 1, 2, 1);
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 4, 4));
        QTest::mouseMove(window->boardView, CellCentre(*window, 4, 5));
        Undo();
        // Column -1 stands for no drag going on, so the release that follows on 4,5 must not lay
        // the domino begun on 4,4.
        QCOMPARE(window->Drag().Col, -1);
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 4, 5));
        QCOMPARE(ShownGame(*window).Placed(), 0);
        QVERIFY(!ShownBoard(*window)[4][4].Occupied);

        DragCells(*window, 1, 1, 2, 1);
        window->boardView->setFocus(Qt::TabFocusReason);
        CursorTo(*window, 4, 4);
        KeyOnBoard(*window, Qt::Key_Space);
        QVERIFY(BoardKeysOf(*window).HasPick());
        Undo();
        QVERIFY(!BoardKeysOf(*window).HasPick());
        // Without a pick Down only moves the cursor; had the pick survived, the key would try to
        // lay 4,4 with 4,5.
        KeyOnBoard(*window, Qt::Key_Down);
        QCOMPARE(ShownGame(*window).Placed(), 0);
    }

    // A step back or forward that completes the board is congratulated as the last domino laid.
    void congratulationOnCompletingStep()
    {
        Covering covering;
        // The covering is worked out from the numbers shown, so the board can be filled by drags
        // without showing the solution.
        ForEachCovering(ShownValues(*window), ShownPosition(*window).Cols, ShownPosition(*window).Rows, [&](const Covering& found) {
            covering = found;
            return true;
        });
        for (const Placement& p : covering)
            DragCells(*window, p.c1, p.r1, p.c2, p.r2);
        QCOMPARE(messages->Texts, QStringList{Congratulation});
        // Going back from 15 dominoes to 14 brings no message; the redo that lays the fifteenth
        // again does.
        Undo();
        QCOMPARE(messages->Texts.size(), 1);
        Redo();
        QCOMPARE(messages->Texts, (QStringList{Congratulation, Congratulation}));
        // The reset is a step as well, so undoing it brings all 15 back at once and completes the
        // board for the third message.
        window->resetButton->click();
        Undo();
        QCOMPARE(ShownGame(*window).Placed(), 15);
        QCOMPARE(messages->Texts.size(), 3);
    }

    // Undo and redo congratulate again only a state the player finished by a lay;
    // the shown solution is never congratulated, nor is a board only made whole
    // again by undo.
    void congratulationOnUndoRedo_data()
    {
        // The two lists run side by side, one count for each step. The counts are totals, so a
        // step without a message repeats the number before it.
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("congratulated"); // the count after each step
        // The hand-made finish gives 1, taking one off leaves 1, undo restores the finished board
        // for 2, redo takes the domino off again, and the last undo makes 3.
        QTest::newRow("finished by hand, last one off, undo")
            << QList<int>{FinishByHand, TakeOffOne, StepUndo, StepRedo, StepUndo} << QList<int>{1, 1, 2, 2, 3};
        QTest::newRow("solution, undo, redo") << QList<int>{ShowSolution, StepUndo, StepRedo} << QList<int>{0, 0, 0};
        QTest::newRow("solution, one off, undo")
            << QList<int>{ShowSolution, TakeOffOne, StepUndo, StepRedo, StepUndo} << QList<int>{0, 0, 0, 0, 0};
        // Laying the domino back is a lay that completes the board, so it counts 1, and from then
        // on undo returns to a board the player finished: 2, then 3. The row above lacks that lay
        // and stays at 0.
        QTest::newRow("solution, one off, laid back, off again, undo")
            << QList<int>{ShowSolution, TakeOffOne, LayBackOne, TakeOffOne, StepUndo, StepRedo, StepUndo}
            << QList<int>{0, 0, 1, 1, 2, 2, 3};
    }
    void congratulationOnUndoRedo()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, congratulated);
        // The loop indexes the second list with the first one's index, so the lengths must agree.
        QCOMPARE(steps.size(), congratulated.size());
        // The smallest board used here has 5 by 4 cells, which makes 10 dominoes.
        window->sizeGroup->SetItemIndex(0);
        QCOMPARE(ShownPosition(*window).Cols, 5);
        QCOMPARE(ShownPosition(*window).Rows, 4);
        // The domino on cell 1,1, which always carries one on a whole board.
        Placement taken{1, 1, 0, 0};
        for (int i = 0; i < steps.size(); ++i) {
            switch (steps[i]) {
            case FinishByHand:
                for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
                    for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
                        // A cell with a positive DominoNo starts the drag, and Dir tells where the
                        // partner lies: from 2,1 an 'H' leads to 3,1, anything else to 2,2.
                        const TCell cell = SolutionBoard(ShownGame(*window).Puzzle())[c][r];
                        if (cell.DominoNo > 0)
                            DragCells(*window, c, r, cell.Dir == 'H' ? c + 1 : c, cell.Dir == 'H' ? r : r + 1);
                    }
                QCOMPARE(ShownGame(*window).Placed(), 10);
                break;
            case ShowSolution:
                window->solutionButton->click();
                break;
            case TakeOffOne: {
                // Dir is read before the press, since the cell is free afterwards. In the corner
                // the partner can only be 2,1 or 1,2.
                const TCell cell = ShownBoard(*window)[taken.c1][taken.r1];
                QVERIFY(cell.Occupied);
                taken.c2 = cell.Dir == 'H' ? 2 : 1;
                taken.r2 = cell.Dir == 'H' ? 1 : 2;
                QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, taken.c1, taken.r1));
                QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, CellCentre(*window, taken.c1, taken.r1));
                QVERIFY(!ShownBoard(*window)[taken.c1][taken.r1].Occupied);
                break;
            }
            case LayBackOne:
                // The second cell was filled in by TakeOffOne, so this step has to come after one.
                DragCells(*window, taken.c1, taken.r1, taken.c2, taken.r2);
                QVERIFY(ShownBoard(*window)[taken.c1][taken.r1].Occupied);
                break;
            case StepUndo:
                Undo();
                break;
            case StepRedo:
                Redo();
                break;
            }
            // QVERIFY2 carries a text of its own, which names the step counted from 1; a bare
            // comparison would not tell which step failed.
            QVERIFY2(messages->Texts.size() == congratulated[i],
                     qPrintable(QStringLiteral("after step %1: %2 messages, %3 expected")
                                    .arg(i + 1)
                                    .arg(messages->Texts.size())
                                    .arg(congratulated[i])));
        }
        // The constructor repeats the text, so a last count of 3 expects three congratulations and
        // 0 an empty list. Any other message would show up here.
        QCOMPARE(messages->Texts, QStringList(congratulated.last(), Congratulation));
    }

    // The numbers expected in the ring and in the square after all keys; 0 stands for an unused
    // mark.
    void marks_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("square");
        QTest::newRow("one") << QList<int>{Qt::Key_3} << 3 << 0;
        QTest::newRow("two") << QList<int>{Qt::Key_3, Qt::Key_5} << 3 << 5;
        QTest::newRow("toggled off") << QList<int>{Qt::Key_3, Qt::Key_5, Qt::Key_3} << 0 << 5;
        // 3 takes the ring and 5 the square; 1 then replaces 3, the older, in the ring. In the
        // next row 5 has become the older, so 2 takes the square.
        QTest::newRow("a third replaces the older") << QList<int>{Qt::Key_3, Qt::Key_5, Qt::Key_1} << 1 << 5;
        QTest::newRow("and the next the then older")
            << QList<int>{Qt::Key_3, Qt::Key_5, Qt::Key_1, Qt::Key_2} << 1 << 2;
        // The second 3 frees the ring, so 4 goes there and 5 keeps the square.
        QTest::newRow("a free place first") << QList<int>{Qt::Key_3, Qt::Key_5, Qt::Key_3, Qt::Key_4} << 4 << 5;
        QTest::newRow("above the rows: nothing") << QList<int>{Qt::Key_6, Qt::Key_9} << 0 << 0;
        QTest::newRow("0 clears") << QList<int>{Qt::Key_3, Qt::Key_5, Qt::Key_0} << 0 << 0;
        QTest::newRow("Escape clears") << QList<int>{Qt::Key_2, Qt::Key_Escape} << 0 << 0;
        // Escape is used up by the pick that Space made, so the mark on 2 stays.
        QTest::newRow("Escape drops a pick first")
            << QList<int>{Qt::Key_2, Qt::Key_Space, Qt::Key_Escape} << 2 << 0;
    }
    void marks()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, ring);
        QFETCH(int, square);
        window->boardView->setFocus(Qt::TabFocusReason);
        // One domino on the board gives the pixel check below covered cells as well as free ones.
        DragCells(*window, 3, 3, 4, 3);
        window->boardView->setFocus(Qt::TabFocusReason);
        const QImage surface = Surface();
        const GameState state = StateOf(*window);
        for (const int key : keys)
            KeyOnBoard(*window, key);
        QVERIFY(!BoardKeysOf(*window).HasPick());
        const TNumberHighlight& marks = NumberMarksOf(*window);
        QCOMPARE(marks.Marked(1), ring);
        QCOMPARE(marks.Marked(2), square);
        // Marks are painted over the board and leave the canvas as it was.
        QCOMPARE(Surface(), surface);
        // Marks are no part of the game: only a marked cell's spoken name tells of them.
        GameState marked = state;
        // The expected state is the old snapshot with only the names changed, so any other
        // difference fails. The match relies on no cell carrying 0, which here means no mark.
        for (ShownCell& cell : marked.Cells)
            if (cell.Number == ring || cell.Number == square)
                cell.Name += QStringLiteral(", markiert");
        QCOMPARE(StateOf(*window), marked);

        // Each marked cell shows its mark on the screen, free or covered; no other cell does.
        const QImage shown = window->boardView->grab().toImage();
        const int size = window->CellLayout().CellSize;
        for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
            for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
                const TCell cell = ShownBoard(*window)[c][r];
                const TPoint origin = CellOrigin(*window, c, r);
                const QPoint centre(origin.X + size / 2, origin.Y + size / 2);
                const int expected = cell.Value == ring ? 1 : cell.Value == square ? 2 : 0;
                // The reach ends 8 pixels short of the cell's edge: with cells of 60 pixels the
                // probe runs from 8 to 22.
                QCOMPARE(MarkShown(shown, centre, size / 2 - 8), expected);
            }
    }

    void newPuzzleClearsMarks()
    {
        KeyOnBoard(*window, Qt::Key_4);
        // Checked first, so that the empty marks at the end are the new puzzle's doing.
        QVERIFY(NumberMarksOf(*window).Any());
        window->newPuzzleButton->click();
        QVERIFY(!NumberMarksOf(*window).Any());
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc code included there, after the class.
QTEST_MAIN(HistoryTest)
#include "test_history.moc"
