// The board and the lists as screen readers see them, through Qt's own
// accessibility interfaces, with the events they are sent recorded.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "MessageRecorder.h"
#include "ListInput.h"
#include "WindowFixture.h"

namespace {
// What is kept of one accessibility event. The fields are copied because the event itself is the
// sender's and need not outlive the handler call. A child of -1 means the object as a whole, not
// one of its cells.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    int child;
    bool selectedChanged;
};
// Shared by the handler and all tests, as the handler is a plain function and cannot reach the
// suite's members. A test clears it just before the action whose events it wants to count.
std::vector<Sent> sent;

void Record(QAccessibleEvent* event)
{
    // What the announcer says has a suite of its own; here only the board's events count.
    if (QAccessibleInterface* iface = event->accessibleInterface(); iface && iface->role() == QAccessible::Notification)
        return;
    bool selected = false;
    // The cast is valid for StateChanged alone, so the type is checked first. changedStates() says
    // which states flipped, not their new values: the flag is true for a selection gained and for
    // one lost.
    if (event->type() == QAccessible::StateChanged)
        selected = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
    sent.push_back({event->type(), event->object(), event->child(), selected});
}
} // namespace

// Declared ahead of its definition so that Step can name it. Step must be known to the metatype
// system before the class uses it as a test data column.
class AccessibleTest;
// A step of play, run against the suite's window.
using Step = std::function<void(AccessibleTest&)>;
Q_DECLARE_METATYPE(Step)

class AccessibleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ClockRandom> random;
    // Holds a plain pointer to random. Members are destroyed in reverse order, so declaring random
    // first keeps it alive until the window is gone.
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<MessageRecorder> messages;

    // Looked up afresh at each call, since every test gets a new window and an interface kept from
    // an earlier one would be stale.
    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(window->boardView); }
    QAccessibleTableInterface* Table() { return Board()->tableInterface(); }
    // Row and column as on screen, 0-based, as the table counts them.
    QAccessibleInterface* CellAt(int c, int r) { return Table()->cellAt(r - 1, c - 1); }
    // Cells count row by row from 0, while c and r count from 1. On the 6 x 5 board 3,2 is (2 - 1)
    // * 6 + 2 = 8 and 1,5 is 24. The column count is read from the window at the call, so the same
    // cell gets another number after a change of size.
    int ChildOf(int c, int r) const { return (r - 1) * ShownPosition(*window).Cols + (c - 1); }
    // The name a cell should have by the window's own board, which is indexed column first and
    // from 1. It leaves out the ending for marked numbers; markedNumbers() adds that itself.
    QString Expected(int c, int r)
    {
        const TCell cell = ShownBoard(*window)[c][r];
        return QString::number(cell.Value) + (cell.Occupied ? ", belegt" : ", frei");
    }
    // The board's events of one type, as sorted child numbers. Sorting makes the comparison
    // independent of the order of sending, so a test that cares about order has to look at sent.
    // Repeats are kept: a cell told twice appears twice and fails an exact comparison.
    std::vector<int> ChildrenWith(QAccessible::Event type) const
    {
        std::vector<int> children;
        for (const Sent& event : sent)
            if (event.type == type && event.object == window->boardView)
                children.push_back(event.child);
        std::sort(children.begin(), children.end());
        return children;
    }
    // Sends the key straight to the board view, so tests can steer the cursor without giving the
    // board the focus first.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window->boardView, Qt::Key(key), modifiers); }

private slots:
    void initTestCase()
    {
        // Qt sends events only while a screen reader's bus listens: with_accessibility_bus starts one.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(Record);
    }
    // Takes the handler out again, so that nothing sent after the last test still reaches Record.
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init()
    {
        messages = std::make_unique<MessageRecorder>();
        // The fixed seed makes each test start from the same deal. The literal numbers, cell lists
        // and descriptions below depend on it.
        random = std::make_unique<ClockRandom>(11);
        window = std::make_unique<TMainWindow>(random.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // A widget gets the keyboard focus only in the active window, which the focus tests need.
        QApplication::setActiveWindow(window.get());
        // Comes last, so that events from building and showing the window do not count in the
        // test.
        sent.clear();
    }
    void cleanup()
    {
        // The window goes before the recorder, which was also set up before it and so covers the
        // window's whole life. By the time the next init() replaces random, no window points to
        // it.
        window.reset();
        messages.reset();
    }

    void table_data()
    {
        QTest::addColumn<int>("size");
        // The names give columns x rows, the value is the index in the size group: 1 is "6 x 5",
        // with 1 + 5 columns and 1 + 4 rows.
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%d x %d", i + 5, i + 4) << i;
    }
    void table()
    {
        QFETCH(int, size);
        // The size already chosen is left alone, so the 6 x 5 row still shows the first deal when
        // its corners are compared with literals.
        if (size != window->sizeGroup->ItemIndex())
            window->sizeGroup->SetItemIndex(size);
        QAccessibleInterface* board = Board();
        QVERIFY(board);
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Spielfeld"));
        QCOMPARE(Table()->rowCount(), size + 4);
        QCOMPARE(Table()->columnCount(), size + 5);
        QCOMPARE(board->childCount(), (size + 4) * (size + 5));
        for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
            for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
                QAccessibleInterface* cell = CellAt(c, r);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), Expected(c, r));
                QCOMPARE(cell->text(QAccessible::Description), QString());
                QCOMPARE(cell->tableCellInterface()->rowIndex(), r - 1);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), c - 1);
                // Interfaces are compared as pointers here and below, so the board must hand out
                // the same object for a cell whichever way it is reached: by row and column, by
                // child number or by position.
                QCOMPARE(board->indexOfChild(cell), ChildOf(c, r));
                QCOMPARE(board->child(ChildOf(c, r)), cell);
                QCOMPARE(cell->parent(), board);
                // Where the cell lies on the screen, for a reader that follows the pointer.
                const TPoint shown = CellOrigin(*window, c, r);
                // childAt() and rect() work in screen coordinates, so the point, five pixels right
                // of and below the cell's origin, is mapped from the view first.
                const QPoint centre = window->boardView->mapToGlobal(QPoint(shown.X + 5, shown.Y + 5));
                QCOMPARE(board->childAt(centre.x(), centre.y()), cell);
                QVERIFY(cell->rect().contains(centre));
            }
        // Seed 11's first board, the 6 x 5 one, in the corners.
        if (size == 1) {
            QCOMPARE(CellAt(1, 1)->text(QAccessible::Name), QStringLiteral("5, frei"));
            QCOMPARE(CellAt(6, 1)->text(QAccessible::Name), QStringLiteral("5, frei"));
            QCOMPARE(CellAt(1, 5)->text(QAccessible::Name), QStringLiteral("5, frei"));
            QCOMPARE(CellAt(6, 5)->text(QAccessible::Name), QStringLiteral("1, frei"));
        }
        // The table counts from 0, so the number of rows is itself one past the last row, and
        // likewise for columns. On 6 x 5 these ask for row 5 and column 6, and both must give
        // null.
        QVERIFY(!Table()->cellAt(ShownPosition(*window).Rows, 0));
        QVERIFY(!Table()->cellAt(0, ShownPosition(*window).Cols));
    }

    void namesFollowLayAndTakeOff_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("by the mouse") << false;
        QTest::newRow("by keys") << true;
    }
    // Seed 11's board, 6 x 5, as it is dealt:
    //   5 3 4 4 4 5
    //   3 3 1 5 1 4
    //   2 3 5 5 3 2
    //   1 4 2 1 4 2
    //   5 2 2 3 1 1
    // The domino on 3,2 and 3,3 has its lower number on top: the description still says the higher first.
    void namesFollowLayAndTakeOff()
    {
        // Both ways must end in the same lay. The cursor starts on 1,1: right, right, down brings
        // it to 3,2, space picks that cell, and the next down lays the domino across to 3,3.
        QFETCH(bool, byKeys);
        if (byKeys) {
            Key(Qt::Key_Right);
            Key(Qt::Key_Right);
            Key(Qt::Key_Down);
            Key(Qt::Key_Space);
            Key(Qt::Key_Down);
        } else {
            DragCells(*window, 3, 2, 3, 3);
        }
        QCOMPARE(ShownGame(*window).Placed(), 1);
        QCOMPARE(CellAt(3, 2)->text(QAccessible::Name), QStringLiteral("1, belegt"));
        QCOMPARE(CellAt(3, 3)->text(QAccessible::Name), QStringLiteral("5, belegt"));
        for (const QPoint at : {QPoint(3, 2), QPoint(3, 3)})
            QCOMPARE(CellAt(at.x(), at.y())->text(QAccessible::Description), QStringLiteral("Stein 5 - 1, senkrecht"));
        QCOMPARE(CellAt(3, 4)->text(QAccessible::Description), QString());
        QCOMPARE(ChildrenWith(QAccessible::NameChanged), (std::vector<int>{ChildOf(3, 2), ChildOf(3, 3)}));

        // Without this the two renames from the lay would be counted again with those from taking
        // off.
        sent.clear();
        // Delete acts where the lay left the cursor. With the mouse the press alone takes the
        // domino off, no release is sent, and pressing its lower half frees both cells.
        if (byKeys)
            Key(Qt::Key_Delete);
        else
            QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 3, 3));
        QCOMPARE(CellAt(3, 2)->text(QAccessible::Name), QStringLiteral("1, frei"));
        QCOMPARE(CellAt(3, 3)->text(QAccessible::Name), QStringLiteral("5, frei"));
        QCOMPARE(CellAt(3, 2)->text(QAccessible::Description), QString());
        QCOMPARE(CellAt(3, 3)->text(QAccessible::Description), QString());
        QCOMPARE(ChildrenWith(QAccessible::NameChanged), (std::vector<int>{ChildOf(3, 2), ChildOf(3, 3)}));
    }

    void horizontalDescription_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("description");
        // The top row begins 5 3 4 4, so the three rows cover a higher left number, a lower left
        // one and a pair. Two of them drag leftwards, to show that the direction of the drag does
        // not reach the text.
        QTest::newRow("higher on the left") << QPoint(1, 1) << QPoint(2, 1) << QStringLiteral("Stein 5 - 3, waagerecht");
        QTest::newRow("lower on the left, dragged leftwards")
            << QPoint(3, 1) << QPoint(2, 1) << QStringLiteral("Stein 4 - 3, waagerecht");
        QTest::newRow("a double") << QPoint(4, 1) << QPoint(3, 1) << QStringLiteral("Stein 4 - 4, waagerecht");
    }
    void horizontalDescription()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, description);
        DragCells(*window, from.x(), from.y(), to.x(), to.y());
        QCOMPARE(ShownGame(*window).Placed(), 1);
        QCOMPARE(CellAt(from.x(), from.y())->text(QAccessible::Description), description);
        QCOMPARE(CellAt(to.x(), to.y())->text(QAccessible::Description), description);
    }

    // Every way the board changes renames exactly the cells that changed.
    void namesChangeByAnyMeans()
    {
        DragCells(*window, 1, 1, 2, 1);
        sent.clear();
        ClickEntry(*window->usedList, 0);
        QCOMPARE(ChildrenWith(QAccessible::NameChanged), (std::vector<int>{ChildOf(1, 1), ChildOf(2, 1)}));

        sent.clear();
        window->solutionButton->click();
        // From the empty board the solution occupies all 6 * 5 = 30 cells. As repeats would be
        // counted, 30 means one event for each.
        QCOMPARE(int(ChildrenWith(QAccessible::NameChanged).size()), 30);
        QCOMPARE(CellAt(6, 5)->text(QAccessible::Name), Expected(6, 5));
        // Expected() reads the same board as the cell's name, so the two could agree on a free
        // cell. This pins the cell as occupied.
        QVERIFY(Expected(6, 5).endsWith(", belegt"));

        sent.clear();
        window->resetButton->click();
        QCOMPARE(int(ChildrenWith(QAccessible::NameChanged).size()), 30);
        QVERIFY(CellAt(6, 5)->text(QAccessible::Name).endsWith(", frei"));

        sent.clear();
        window->resetButton->click();
        // The board is already empty, so a second reset changes no name and must stay silent.
        QVERIFY(ChildrenWith(QAccessible::NameChanged).empty());
    }

    // A cell is told renamed when its name changed and redescribed when its
    // description changed, each only then: a "no domino here" mark changes
    // descriptions alone, a marked number names alone, a lay both.
    // On seed 11's board the edge between 1,1 and 2,1 lies between pixel
    // columns 101 and 102; 1,1 and 1,2 carry the 5 - 3 as well.
    void toldWhatChanged_data()
    {
        // The steps take the suite as an argument because the data function runs before init() has
        // made the window for a row. They look the window up when they are run.
        QTest::addColumn<Step>("setup");
        QTest::addColumn<Step>("action");
        QTest::addColumn<std::vector<int>>("renamed");
        QTest::addColumn<std::vector<int>>("redescribed");
        const Step nothing = [](AccessibleTest&) {};
        const Step markByMouse = [](AccessibleTest& t) {
            QTest::mouseClick(t.window->boardView, Qt::RightButton, {}, QPoint(101, 50));
        };
        // The cursor starts on 1,1, so shift and right marks the same edge as the click does, and
        // the same cells, 0 and 1, are expected.
        const Step markByKeys = [](AccessibleTest& t) { t.Key(Qt::Key_Right, Qt::ShiftModifier); };
        QTest::newRow("mark set by the mouse") << nothing << markByMouse << std::vector<int>{} << std::vector<int>{0, 1};
        QTest::newRow("mark removed by the mouse")
            << markByMouse << markByMouse << std::vector<int>{} << std::vector<int>{0, 1};
        QTest::newRow("mark set by keys") << nothing << markByKeys << std::vector<int>{} << std::vector<int>{0, 1};
        QTest::newRow("mark undone") << markByMouse << Step([](AccessibleTest& t) {
            QTest::keyClick(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        }) << std::vector<int>{} << std::vector<int>{0, 1};
        QTest::newRow("mark at the board's edge, none set") << nothing << Step([](AccessibleTest& t) {
            t.Key(Qt::Key_Left, Qt::ShiftModifier);
        }) << std::vector<int>{} << std::vector<int>{};
        // 1,1 and 1,2 take the domino; the mark goes, so 2,1 loses its description.
        QTest::newRow("lay over a mark") << markByMouse << Step([](AccessibleTest& t) {
            DragCells(*t.window, 1, 1, 1, 2);
        }) << std::vector<int>{0, 6} << std::vector<int>{0, 1, 6};
        QTest::newRow("lay") << nothing << Step([](AccessibleTest& t) {
            DragCells(*t.window, 1, 1, 2, 1);
        }) << std::vector<int>{0, 1} << std::vector<int>{0, 1};
        // The 5s: 1,1, 6,1, 4,2, 3,3, 4,3 and 1,5.
        QTest::newRow("number marked") << nothing << Step([](AccessibleTest& t) { t.Key(Qt::Key_5); })
                                       << std::vector<int>{0, 5, 9, 14, 15, 24} << std::vector<int>{};
    }
    void toldWhatChanged()
    {
        QFETCH(Step, setup);
        QFETCH(Step, action);
        QFETCH(std::vector<int>, renamed);
        QFETCH(std::vector<int>, redescribed);
        setup(*this);
        // Drops what the setup caused; only the action's events are compared.
        sent.clear();
        action(*this);
        QCOMPARE(ChildrenWith(QAccessible::NameChanged), renamed);
        QCOMPARE(ChildrenWith(QAccessible::DescriptionChanged), redescribed);
    }

    // The cursor's cell has the focus while the board has it; every move says so.
    void focusFollowsCursor()
    {
        QVERIFY(!CellAt(1, 1)->state().focused);
        window->boardView->setFocus(Qt::TabFocusReason);
        QVERIFY(CellAt(1, 1)->state().focused);
        QCOMPARE(Board()->focusChild(), CellAt(1, 1));
        // The board says it has the focus, then its cursor's cell does.
        QTRY_COMPARE(ChildrenWith(QAccessible::Focus), (std::vector<int>{-1, ChildOf(1, 1)}));
        // The list above is sorted, so -1 would come first in it whatever the order of sending.
        // The cell's event coming last is checked on the record itself.
        QCOMPARE(sent.back().type, QAccessible::Focus);
        QCOMPARE(sent.back().child, ChildOf(1, 1));

        sent.clear();
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        QCOMPARE(ChildrenWith(QAccessible::Focus), (std::vector<int>{ChildOf(2, 1), ChildOf(2, 2)}));
        QVERIFY(CellAt(2, 2)->state().focused);
        QVERIFY(!CellAt(1, 1)->state().focused);
        // Against the edge nothing moves, and nothing is said.
        Key(Qt::Key_Up);
        // From 2,2 the first up reaches 2,1 and this one already meets the edge. The third, after
        // clearing, is the one that must send nothing.
        Key(Qt::Key_Up);
        sent.clear();
        Key(Qt::Key_Up);
        QVERIFY(ChildrenWith(QAccessible::Focus).empty());

        window->newPuzzleButton->setFocus(Qt::TabFocusReason);
        // The cursor still stands on 2,1, but its cell counts as focused only while the board has
        // the focus.
        QVERIFY(!CellAt(2, 1)->state().focused);
        QVERIFY(!Board()->focusChild());
    }

    void pickIsSelected()
    {
        window->boardView->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Right);
        // Focus events may arrive late, so they are let through before clearing. Otherwise they
        // could land among the events counted below, where exactly one of any type is allowed.
        QCoreApplication::processEvents();
        sent.clear();
        Key(Qt::Key_Space);
        QVERIFY(CellAt(2, 1)->state().selected);
        QCOMPARE(Table()->selectedCells(), QList<QAccessibleInterface*>{CellAt(2, 1)});
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent.front().child, ChildOf(2, 1));
        QVERIFY(sent.front().selectedChanged);
        sent.clear();
        Key(Qt::Key_Escape);
        QVERIFY(!CellAt(2, 1)->state().selected);
        QVERIFY(Table()->selectedCells().isEmpty());
        // Giving up the pick is one event too, with the same flag, since the flag stands for a
        // change in either direction.
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent.front().selectedChanged);

        // A pick on a cell the next, smaller board lacks goes with its board, unannounced.
        for (int i = 0; i < 4; ++i)
            Key(Qt::Key_Down);
        Key(Qt::Key_Space);
        QCOMPARE(Table()->selectedCells(), QList<QAccessibleInterface*>{CellAt(2, 5)});
        sent.clear();
        // Size 0 is the 5 x 4 board with 20 cells. The pick on 2,5 had child number 4 * 6 + 1 =
        // 25, which no longer exists, so no event may carry it.
        window->sizeGroup->SetItemIndex(0);
        QVERIFY(Table()->selectedCells().isEmpty());
        for (const Sent& event : sent)
            QVERIFY2(event.child < ShownPosition(*window).Cols * ShownPosition(*window).Rows, qPrintable(QString::number(event.child)));
    }

    // A marked number is said with the cell, and the change is told.
    void markedNumbers()
    {
        const int number = ShownBoard(*window)[1][1].Value;
        DragCells(*window, 1, 1, 2, 1);
        sent.clear();
        // Qt's digit keys have consecutive codes, so adding the number gives its key: 5 gives
        // Key_5.
        Key(Qt::Key_0 + number);
        std::vector<int> marked;
        for (int r = 1; r <= ShownPosition(*window).Rows; ++r)
            for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
                if (ShownBoard(*window)[c][r].Value == number) {
                    // Rows run in the outer loop so that the child numbers come out ascending, the
                    // order ChildrenWith() returns.
                    marked.push_back(ChildOf(c, r));
                    QCOMPARE(CellAt(c, r)->text(QAccessible::Name), Expected(c, r) + ", markiert");
                } else {
                    QCOMPARE(CellAt(c, r)->text(QAccessible::Name), Expected(c, r));
                }
        QCOMPARE(CellAt(1, 1)->text(QAccessible::Name), QStringLiteral("5, belegt, markiert"));
        std::vector<int> told = ChildrenWith(QAccessible::NameChanged);
        // Which cells are told matters here, not how often. unique() drops only neighbouring
        // repeats, which is enough because the list is sorted.
        told.erase(std::unique(told.begin(), told.end()), told.end());
        QCOMPARE(told, marked);
        // Zero takes the marking away, and the name falls back to number and state.
        Key(Qt::Key_0);
        QCOMPARE(CellAt(1, 1)->text(QAccessible::Name), QStringLiteral("5, belegt"));
    }

    void listsNamed()
    {
        QAccessibleInterface* available = QAccessible::queryAccessibleInterface(window->availableList);
        QAccessibleInterface* used = QAccessible::queryAccessibleInterface(window->usedList);
        QCOMPARE(available->text(QAccessible::Name), QStringLiteral("Verfügbare Domino-Steine"));
        QCOMPARE(used->text(QAccessible::Name), QStringLiteral("Verwendete Domino-Steine"));
        DragCells(*window, 1, 1, 2, 1);
        // Laying the domino puts an entry into the used list, which gives a label to look for. The
        // loop searches all children, so it does not depend on where among them the entry stands.
        const std::string label = window->usedList->Text(0);
        // The entries keep their texts: the lists' own items, with the label as name.
        bool found = false;
        for (int i = 0; i < used->childCount(); ++i)
            found = found || used->child(i)->text(QAccessible::Name) == QString::fromStdString(label);
        QVERIFY(found);
    }
};

QTEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
