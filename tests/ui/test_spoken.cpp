// What a screen reader is told after each action, by every means the action
// has: one sentence for each change, none for a key that changes nothing.
// Read from the accessibility events the window sends, as a reader hears them.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "ListInput.h"
#include "WindowFixture.h"

namespace {
// Record appends here in the order in which the events arrive, and the tests clear it before the
// step they judge. It stands outside the test class because the update handler is a plain function
// pointer and can carry no object with it.
QStringList heard;

// A sentence is spoken by either form a reader hears: a notification renamed,
// or, from Qt 6.8 on, an announcement. Both are recorded whatever the Qt the
// suite runs on, so that a sentence sent in either form counts.
void Record(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The event type is checked before the cast, so the cast to the announcement class holds. The
    // early return keeps an announcement from being tried as a renaming too.
    if (event->type() == QAccessible::Announcement) {
        heard << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        return;
    }
#endif
    // Focus moves, value changes and the like end here. They do reach a reader, but they are not
    // sentences about an action and would upset the exact comparison in the tests.
    if (event->type() != QAccessible::NameChanged)
        return;
    // The interface can be null, and buttons and labels change their names too, so the role
    // decides. The name is copied now, while the event is being handled: a later renaming of the
    // same object adds a second entry and leaves the first as it was.
    if (QAccessibleInterface* iface = event->accessibleInterface(); iface && iface->role() == QAccessible::Notification)
        heard << iface->text(QAccessible::Name);
}
} // namespace

using Action = std::function<void(TMainWindow&)>;
// Lets a std::function travel through the test table, which stores its cells as meta-types. The
// macro has to stand in the global namespace, which is why the alias is declared between the two
// unnamed ones.
Q_DECLARE_METATYPE(Action)

namespace {
// Seed 11's board, 6 x 5, as it is dealt:
//   5 3 4 4 4 5
//   3 3 1 5 1 4
//   2 3 5 5 3 2
//   1 4 2 1 4 2
//   5 2 2 3 1 1
void Key(TMainWindow& w, int key, Qt::KeyboardModifiers modifiers = {})
{
    // Sent to the board view itself, so the key arrives there whichever widget holds the focus.
    QTest::keyClick(w.boardView, Qt::Key(key), modifiers);
}
void WindowKey(TMainWindow& w, int key, Qt::KeyboardModifiers modifiers)
{
    // The undo and redo keys go to the window and not to the board, so the rows that use them do
    // not depend on the board handling those keys.
    QTest::keyClick(&w, Qt::Key(key), modifiers);
}
// The domino 5 - 3 across the first two cells of the top row.
void LayTopLeft(TMainWindow& w) { DragCells(w, 1, 1, 2, 1); }
// Stands in the set-up column of rows that start from the freshly dealt board, since actions()
// calls that column without asking whether it is empty.
void Nothing(TMainWindow&) {}
// With cells 102 pixels wide and inside = 0 this gives x = 101, the last pixel column that still
// belongs to cell 1,1. A larger value moves the point further into that cell.
QPoint EdgeOfTopLeft(TMainWindow& w, int inside)
{
    // Just left of the edge between cells 1,1 and 2,1, halfway down.
    return {w.CellLayout().CellSize - 1 - inside, w.CellLayout().HalfCell};
}
} // namespace

// Every test gets a window of its own from init(), dealt from seed 11, and one event handler
// serves them all. The main test is a table: actions_data() pairs a set-up and an action with the
// sentences expected, and actions() runs each pair. The other two tests cover cases that need more
// than one judged step or a label known only at run time.
class SpokenTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;
    // Both pointers are borrowed from opened, which owns the objects. init() sets them anew for
    // each test and each table row, so they must not be used before it has run.
    TMainWindow* window = nullptr;
    MessageRecorder* messages = nullptr;

private slots:
    void initTestCase()
    {
        // Qt passes on no accessibility events while accessibility is inactive, and the activation
        // may take effect only after the event loop has turned. Hence the wait of up to ten
        // seconds; without it each expected sentence would be missing.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(Record);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init()
    {
        // The seed fixes the board, and with it each number, label and count in the expected
        // sentences. A failure here skips the test function, so no test runs with a null window.
        QVERIFY(opened.Open(11));
        window = opened.window.get();
        messages = opened.messages.get();
        // Tells a changed deal apart from a changed sentence: if seed 11 no longer puts a 5 in the
        // first cell, the tests stop here instead of failing row by row on their wording.
        QCOMPARE(ShownBoard(*window)[1][1].Value, 5);
    }
    void cleanup() { opened.Close(); }

    // What the set-up says is thrown away and what the action says is compared as a whole list. A
    // state that has to exist first therefore belongs in the set-up, and only the step being
    // judged belongs in the action.
    void actions_data()
    {
        QTest::addColumn<Action>("setup");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("expected");

        // The verb follows the count: "liegt" for 1, "liegen" for 0. The total is half the number
        // of cells, 6 * 5 / 2 = 15.
        const QString laid = QStringLiteral("Stein 5 - 3 gelegt, waagerecht. 1 von 15 Steinen liegt.");
        const QString takenOff = QStringLiteral("Stein 5 - 3 weggenommen. 0 von 15 Steinen liegen.");
        const QString dropped = QStringLiteral("Wahl der 5 aufgehoben.");
        // The keyboard cursor starts on cell 1,1, so this picks the 5 there. Further down the same
        // lambda is also used after the cursor has been moved, and then picks the number under it.
        const auto pick = [](TMainWindow& w) { Key(w, Qt::Key_Space); };

        QTest::newRow("pick by space") << Action(Nothing) << Action(pick) << QStringList{"5 gewählt."};
        QTest::newRow("pick by return") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_Return);
        }) << QStringList{"5 gewählt."};
        QTest::newRow("drop by space") << Action(pick) << Action(pick) << QStringList{dropped};
        QTest::newRow("drop by escape") << Action(pick) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_Escape);
        }) << QStringList{dropped};
        // A press alone is enough: the button is never released, and cell 3,1 does not adjoin the
        // picked cell.
        QTest::newRow("drop by a press on a free cell") << Action(pick) << Action([](TMainWindow& w) {
            QTest::mousePress(w.boardView, Qt::LeftButton, {}, CellCentre(w, 3, 1));
        }) << QStringList{dropped};

        QTest::newRow("lay by drag") << Action(Nothing) << Action(LayTopLeft) << QStringList{laid};
        QTest::newRow("lay by drag, upright") << Action(Nothing) << Action([](TMainWindow& w) {
            // The drag starts on the 3 and ends on the 5 above it, yet the sentence says 5 - 3.
            // The label does not follow the direction of the drag.
            DragCells(w, 1, 2, 1, 1);
        }) << QStringList{"Stein 5 - 3 gelegt, senkrecht. 1 von 15 Steinen liegt."};
        // The cursor then rests on the domino, and the reader reads its cell.
        QTest::newRow("lay by keys") << Action(pick) << Action([](TMainWindow& w) {
            // Right from the picked cell 1,1 lays the same domino as LayTopLeft. The sentence is
            // shorter than for the drag, because naming the domino would repeat what the reader
            // reads from the cell.
            Key(w, Qt::Key_Right);
        }) << QStringList{"Gelegt. 1 von 15 Steinen liegt."};
        // The pick on cell 1,1 gives way to the drag without a sentence of its own. The label is 5
        // - 1 although the upper cell holds the 1.
        QTest::newRow("lay by drag with a pick") << Action(pick) << Action([](TMainWindow& w) {
            DragCells(w, 3, 2, 3, 3);
        }) << QStringList{"Stein 5 - 1 gelegt, senkrecht. 1 von 15 Steinen liegt."};

        QTest::newRow("take off by press") << Action(LayTopLeft) << Action([](TMainWindow& w) {
            // Pressing the second half takes off the whole domino, so its first cell does not have
            // to be hit.
            QTest::mousePress(w.boardView, Qt::LeftButton, {}, CellCentre(w, 2, 1));
        }) << QStringList{takenOff};
        // Space and Return pick a number on a free cell but take the domino off on a covered one.
        // The keys are cast to int to match the %x, which puts the key code into the row's name
        // and keeps the four names distinct.
        for (const int key : {int(Qt::Key_Delete), int(Qt::Key_Backspace), int(Qt::Key_Space), int(Qt::Key_Return)})
            QTest::addRow("take off by key %x", key)
                << Action(LayTopLeft) << Action([key](TMainWindow& w) { Key(w, key); }) << QStringList{takenOff};
        QTest::newRow("take off by list click") << Action(LayTopLeft) << Action([](TMainWindow& w) {
            ClickEntry(*w.usedList, 0);
        }) << QStringList{takenOff};
        // The pick sits on cell 1,2, below the domino, when the domino is pressed. Only the
        // take-off may be heard, not the end of the pick.
        QTest::newRow("take off with a pick") << Action([pick](TMainWindow& w) {
            LayTopLeft(w);
            Key(w, Qt::Key_Down);
            pick(w);
        }) << Action([](TMainWindow& w) {
            QTest::mousePress(w.boardView, Qt::LeftButton, {}, CellCentre(w, 1, 1));
        }) << QStringList{takenOff};

        QTest::newRow("undo a lay") << Action(LayTopLeft) << Action([](TMainWindow& w) {
            WindowKey(w, Qt::Key_Z, Qt::ControlModifier);
        }) << QStringList{"Rückgängig: Stein 5 - 3 wieder weggenommen. 0 von 15 Steinen liegen."};
        // The modifiers are wrapped in the flags type because the elements of the list must all
        // have one type, and a lone ControlModifier is a plain enumerator. The lambda copies key
        // and modifiers by name, since structured bindings cannot be captured directly before
        // C++20.
        for (const auto& [name, key, modifiers] :
             {std::tuple{"redo by ctrl+y", Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)},
              std::tuple{"redo by ctrl+shift+z", Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}})
            QTest::newRow(name) << Action([](TMainWindow& w) {
                LayTopLeft(w);
                WindowKey(w, Qt::Key_Z, Qt::ControlModifier);
            }) << Action([key = key, modifiers = modifiers](TMainWindow& w) { WindowKey(w, key, modifiers); })
                                << QStringList{"Wiederholt: Stein 5 - 3 wieder gelegt. 1 von 15 Steinen liegt."};
        // Undoing a take-off speaks of laying again, with the count back at 1. The sentence
        // describes what the undo does to the board, not the step that is undone.
        QTest::newRow("undo a take-off") << Action([](TMainWindow& w) {
            LayTopLeft(w);
            Key(w, Qt::Key_Delete);
        }) << Action([](TMainWindow& w) { WindowKey(w, Qt::Key_Z, Qt::ControlModifier); })
                                         << QStringList{"Rückgängig: Stein 5 - 3 wieder gelegt. 1 von 15 Steinen liegt."};
        // A reset is undone as one step and named as a command. The count of 1 shows that the
        // domino laid before it is back.
        QTest::newRow("undo a reset") << Action([](TMainWindow& w) {
            LayTopLeft(w);
            w.resetButton->click();
        }) << Action([](TMainWindow& w) { WindowKey(w, Qt::Key_Z, Qt::ControlModifier); })
                                      << QStringList{"Rückgängig: Zurücksetzen. 1 von 15 Steinen liegt."};
        // One domino lay before the solution was shown, so undo returns to 1 and not to 0.
        QTest::newRow("undo the solution") << Action([](TMainWindow& w) {
            LayTopLeft(w);
            w.solutionButton->click();
        }) << Action([](TMainWindow& w) { WindowKey(w, Qt::Key_Z, Qt::ControlModifier); })
                                           << QStringList{"Rückgängig: Lösung. 1 von 15 Steinen liegt."};
        QTest::newRow("redo the solution") << Action([](TMainWindow& w) {
            w.solutionButton->click();
            WindowKey(w, Qt::Key_Z, Qt::ControlModifier);
        }) << Action([](TMainWindow& w) { WindowKey(w, Qt::Key_Y, Qt::ControlModifier); })
                                           << QStringList{"Wiederholt: Lösung. Alle 15 Steine liegen."};
        // This row and the next are keys that change nothing and still speak: a player who cannot
        // see the board would otherwise not know why nothing happened.
        QTest::newRow("nothing to undo") << Action(Nothing) << Action([](TMainWindow& w) {
            WindowKey(w, Qt::Key_Z, Qt::ControlModifier);
        }) << QStringList{"Nichts rückgängig zu machen."};
        QTest::newRow("nothing to redo") << Action(LayTopLeft) << Action([](TMainWindow& w) {
            WindowKey(w, Qt::Key_Y, Qt::ControlModifier);
        }) << QStringList{"Nichts zu wiederholen."};

        // The count can be checked on the board drawn above: one 3 in the top row, two in the
        // second, two in the third and one in the last. A full set from 1 to 5 holds each number
        // six times, so the 1 below gives 6 as well.
        QTest::newRow("mark a number") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_3);
        }) << QStringList{"3 markiert, 6 Felder."};
        QTest::newRow("unmark it") << Action([](TMainWindow& w) { Key(w, Qt::Key_3); })
                                   << Action([](TMainWindow& w) { Key(w, Qt::Key_3); })
                                   << QStringList{"Markierung der 3 aufgehoben."};
        // Two numbers are marked when the third is pressed. Only the new mark is spoken, and
        // nothing is said about the 3 or the 5.
        QTest::newRow("a third number") << Action([](TMainWindow& w) {
            Key(w, Qt::Key_3);
            Key(w, Qt::Key_5);
        }) << Action([](TMainWindow& w) { Key(w, Qt::Key_1); }) << QStringList{"1 markiert, 6 Felder."};
        QTest::newRow("clear both by 0") << Action([](TMainWindow& w) {
            Key(w, Qt::Key_3);
            Key(w, Qt::Key_5);
        }) << Action([](TMainWindow& w) { Key(w, Qt::Key_0); }) << QStringList{"Alle Markierungen aufgehoben."};
        QTest::newRow("clear one by escape") << Action([](TMainWindow& w) { Key(w, Qt::Key_3); })
                                             << Action([](TMainWindow& w) { Key(w, Qt::Key_Escape); })
                                             << QStringList{"Markierung der 3 aufgehoben."};

        QTest::newRow("reset") << Action(LayTopLeft) << Action([](TMainWindow& w) { w.resetButton->click(); })
                               << QStringList{"Zurückgesetzt. 0 von 15 Steinen liegen."};
        QTest::newRow("solution") << Action(Nothing) << Action([](TMainWindow& w) { w.solutionButton->click(); })
                                  << QStringList{"Lösung gezeigt. Alle 15 Steine liegen."};
        // The marked 3 and the picked 5 belong to the old board. Their end is not spoken, so the
        // new puzzle stays a single sentence.
        QTest::newRow("new puzzle, marks and a pick with it") << Action([pick](TMainWindow& w) {
            Key(w, Qt::Key_3);
            pick(w);
        }) << Action([](TMainWindow& w) { w.newPuzzleButton->click(); })
                                                             << QStringList{"Neues Puzzle: 6 x 5, 15 Steine, mehrere Lösungen."};
        // Index 2 is 7 x 6, which makes 7 * 6 / 2 = 21 dominoes. The click alone deals the board;
        // no command button is pressed.
        QTest::newRow("another size") << Action(Nothing) << Action([](TMainWindow& w) {
            QTest::mouseClick(w.sizeGroup->Button(2), Qt::LeftButton);
        }) << QStringList{"Neues Puzzle: 7 x 6, 21 Steine, mehrere Lösungen."};
        // A level deals at once, and the rating is said with the new puzzle.
        QTest::newRow("a level") << Action(Nothing) << Action([](TMainWindow& w) {
            QTest::mouseClick(w.levelGroup->Button(3), Qt::LeftButton);
        }) << QStringList{"Neues Puzzle: 6 x 5, 15 Steine, Schwer."};
        // Down from the first item selects the second, which deals at once, just as a click on it
        // would.
        QTest::newRow("a level by an arrow") << Action(Nothing) << Action([](TMainWindow& w) {
            w.levelGroup->Button(0)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.levelGroup->Button(0), Qt::Key_Down);
        }) << QStringList{"Neues Puzzle: 6 x 5, 15 Steine, Leicht."};
        // The level chosen in the set-up outlives the change of size, so the new board comes with
        // a rating: 10 * 9 / 2 = 45 dominoes at "Sehr schwer".
        QTest::newRow("another size at a level") << Action([](TMainWindow& w) {
            QTest::mouseClick(w.levelGroup->Button(4), Qt::LeftButton);
        }) << Action([](TMainWindow& w) {
            QTest::mouseClick(w.sizeGroup->Button(5), Qt::LeftButton);
        }) << QStringList{"Neues Puzzle: 10 x 9, 45 Steine, Sehr schwer."};
        QTest::newRow("new puzzle at a level") << Action([](TMainWindow& w) {
            QTest::mouseClick(w.levelGroup->Button(2), Qt::LeftButton);
        }) << Action([](TMainWindow& w) { w.newPuzzleButton->click(); })
                                                << QStringList{"Neues Puzzle: 6 x 5, 15 Steine, Mittel."};
        QTest::newRow("back to Zufall") << Action([](TMainWindow& w) {
            QTest::mouseClick(w.levelGroup->Button(2), Qt::LeftButton);
        }) << Action([](TMainWindow& w) {
            QTest::mouseClick(w.levelGroup->Button(0), Qt::LeftButton);
        }) << QStringList{"Neues Puzzle: 6 x 5, 15 Steine, mehrere Lösungen."};

        // The sentence gives the row before the column, while the helpers in these tests take the
        // column first.
        QTest::newRow("status on a free cell") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_S);
        }) << QStringList{"Zeile 1, Spalte 1: 5, frei. 0 von 15 Steinen liegen."};
        // The drag leaves the keyboard cursor on cell 1,1. Two steps right and one down bring it
        // to column 3, row 2, the upper half of the domino, which holds the 1.
        QTest::newRow("status on a domino") << Action([](TMainWindow& w) {
            DragCells(w, 3, 3, 3, 2);
            Key(w, Qt::Key_Right);
            Key(w, Qt::Key_Right);
            Key(w, Qt::Key_Down);
        }) << Action([](TMainWindow& w) { Key(w, Qt::Key_S); })
                                            << QStringList{"Zeile 2, Spalte 3: 1, belegt, Stein 5 - 1 senkrecht. 1 von 15 Steinen liegt."};

        QTest::newRow("edge mark by keys") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_Right, Qt::ShiftModifier);
        }) << QStringList{"Trennstrich zwischen 5 und 3 gesetzt, Zeile 1, Spalte 1."};
        // The cell below also holds a 3, so this edge gives the same words as the one to the
        // right. The second press of the same key takes the mark away.
        QTest::newRow("edge mark removed") << Action([](TMainWindow& w) { Key(w, Qt::Key_Down, Qt::ShiftModifier); })
                                           << Action([](TMainWindow& w) { Key(w, Qt::Key_Down, Qt::ShiftModifier); })
                                           << QStringList{"Trennstrich zwischen 5 und 3 entfernt, Zeile 1, Spalte 1."};
        QTest::newRow("edge mark by a right press") << Action(Nothing) << Action([](TMainWindow& w) {
            QTest::mouseClick(w.boardView, Qt::RightButton, {}, EdgeOfTopLeft(w, 0));
        }) << QStringList{"Trennstrich zwischen 5 und 3 gesetzt, Zeile 1, Spalte 1."};
        // No domino moves, so the count stays at 0, but it is still part of the sentence.
        QTest::newRow("undo an edge mark") << Action([](TMainWindow& w) { Key(w, Qt::Key_Right, Qt::ShiftModifier); })
                                           << Action([](TMainWindow& w) { WindowKey(w, Qt::Key_Z, Qt::ControlModifier); })
                                           << QStringList{"Rückgängig: Trennstrich. 0 von 15 Steinen liegen."};

        // Nothing changes, so nothing is said.
        QTest::newRow("arrow against the edge") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_Up);
        }) << QStringList{};
        QTest::newRow("escape with nothing") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_Escape);
        }) << QStringList{};
        QTest::newRow("0 with no marks") << Action(Nothing) << Action([](TMainWindow& w) { Key(w, Qt::Key_0); })
                                         << QStringList{};
        // The numbers on this board run from 1 to 5, so there is no 9 to mark.
        QTest::newRow("a number beyond the board") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_9);
        }) << QStringList{};
        // The button is still held when the row ends: neither the press nor the move says anything
        // before a domino is laid.
        QTest::newRow("a press that starts a drag") << Action(Nothing) << Action([](TMainWindow& w) {
            QTest::mousePress(w.boardView, Qt::LeftButton, {}, CellCentre(w, 3, 1));
            QTest::mouseMove(w.boardView, CellCentre(w, 4, 2));
        }) << QStringList{};
        QTest::newRow("edge mark at the board's edge") << Action(Nothing) << Action([](TMainWindow& w) {
            Key(w, Qt::Key_Left, Qt::ShiftModifier);
        }) << QStringList{};
        // The domino covers cells 2,1 and 3,1 and the cursor is on 1,1, so the edge asked for
        // borders a covered cell. No mark is set there.
        QTest::newRow("edge mark onto a domino") << Action([](TMainWindow& w) { DragCells(w, 2, 1, 3, 1); })
                                                 << Action([](TMainWindow& w) { Key(w, Qt::Key_Right, Qt::ShiftModifier); })
                                                 << QStringList{};
        // The message box says it; the reader reads the box.
        QTest::newRow("refused lay by drag") << Action(LayTopLeft) << Action([](TMainWindow& w) {
            // Cells 2,3 and 3,3 hold a 3 and a 5. Both are free, but the only domino with these
            // numbers already lies in the top row.
            DragCells(w, 2, 3, 3, 3);
        }) << QStringList{};
        // The cursor goes from 1,1 down to 1,3 and right to 2,3, picks the 3 there, and the action
        // tries to join it to the 5 on its right: the same second 5 - 3 as in the row before.
        QTest::newRow("refused lay by keys") << Action([pick](TMainWindow& w) {
            LayTopLeft(w);
            Key(w, Qt::Key_Down);
            Key(w, Qt::Key_Down);
            Key(w, Qt::Key_Right);
            pick(w);
        }) << Action([](TMainWindow& w) { Key(w, Qt::Key_Right); }) << QStringList{};
    }

    void actions()
    {
        QFETCH(Action, setup);
        QFETCH(Action, action);
        QFETCH(QStringList, expected);
        setup(*window);
        // What the set-up said, a dropped pick included, is said before the action.
        QCoreApplication::processEvents();
        // The events are processed first so that a late sentence from the set-up falls into the
        // part that is thrown away. Cleared the other way round, it would be counted as the
        // action's.
        heard.clear();
        messages->Texts.clear();
        action(*window);
        QCoreApplication::processEvents();
        // The whole list is compared, so a sentence spoken twice or in the wrong order fails just
        // as a missing one does.
        QCOMPARE(heard, expected);
        // The row's name decides whether a message box is expected. A row whose lay is refused
        // must begin with "refused", and no other row may.
        const bool refused = QString::fromLatin1(QTest::currentDataTag()).startsWith("refused");
        QCOMPARE(messages->Texts,
                 refused ? QStringList{QStringLiteral("Dieser Domino-Stein ist nicht mehr verfügbar")} : QStringList{});
        // A row that says nothing is only worth something while the recording
        // hears: the status key, which always speaks, must be heard after it.
        if (expected.isEmpty()) {
            Key(*window, Qt::Key_S);
            QCoreApplication::processEvents();
            // The comparison above has shown that the list was empty, so one entry here is the
            // status sentence and nothing that came late from the action.
            QCOMPARE(heard.size(), 1);
            QVERIFY2(heard.front().startsWith(QStringLiteral("Zeile ")), qPrintable(heard.front()));
        }
    }

    // The hint is a message box, which the reader reads out: nothing more is said.
    void hintIsTheBoxAlone()
    {
        heard.clear();
        window->findChild<QPushButton*>(QStringLiteral("hintButton"))->click();
        Key(*window, Qt::Key_H);
        QCoreApplication::processEvents();
        // One box for the button and one for the key. The texts are not cleared first, so this
        // also relies on a newly opened window having shown none.
        QCOMPARE(messages->Texts.size(), 2);
        QCOMPARE(heard, QStringList{});
    }

    // Back to the shown solution by undo: the domino comes back, the count says
    // all lie, and there is no congratulation: the player did not finish it.
    void undoToTheSolution()
    {
        window->solutionButton->click();
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 1, 1));
        // Which domino covers the first cell of the solution is not known here, so its label is
        // cut from the sentence just spoken. In "Stein 5 - 3 weggenommen." the words 1 to 3,
        // counted from 0, are "5 - 3".
        const QString label = heard.back().section(QLatin1Char(' '), 1, 3);
        heard.clear();
        messages->Texts.clear();
        WindowKey(*window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.front().startsWith(QStringLiteral("Rückgängig: Stein ") + label + QStringLiteral(" wieder gelegt.")),
                 qPrintable(heard.front()));
        // Testing the end of the sentence also rules out a congratulation added behind the count.
        // The empty list of messages below rules one out as a box.
        QVERIFY2(heard.front().endsWith(QStringLiteral("Alle 15 Steine liegen.")), qPrintable(heard.front()));
        QCOMPARE(messages->Texts, QStringList{});
    }
};

// Supplies a main function with a QApplication, which widgets need. The moc file is included below
// it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(SpokenTest)
#include "test_spoken.moc"
