// The main window: start-up, layout, the four commands, the picture's placement
// and the board renderer.

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <memory>

#include "MessageRecorder.h"
#include "WindowFixture.h"

// Each test builds a window on a counting random source with seed 7 and drives it as a player
// would, through its buttons and the mouse. The results are read back from three places: the game,
// the controls and the pixels of the board's canvas. Expected numbers and tilings come from the
// puzzle the window itself has dealt, so most checks do not depend on what seed 7 produces.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    // Declared after the random source because members are destroyed in reverse order: the window
    // draws from that source and has to go first.
    std::unique_ptr<TMainWindow> window;

    void SelectSize(int index) { window->sizeGroup->Button(index)->click(); }
    // Counts the random numbers used by one press of a button. The click is handled before click()
    // returns, so the difference belongs to that command alone.
    int DrawsFor(QAbstractButton* button)
    {
        const int before = random->Draws();
        button->click();
        return random->Draws() - before;
    }

private slots:
    void init()
    {
        // The source must exist before the window, which deals its first puzzle from it while it
        // is being built.
        random = std::make_unique<CountingRandom>(7);
        window = std::make_unique<TMainWindow>(random.get());
    }
    void cleanup()
    {
        // Destroys the window before the next init() replaces the random source, which the old
        // window would otherwise still point to.
        window.reset();
    }

    void startUp()
    {
        QCOMPARE(TheMainWindow, window.get());
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvane"));
        QCOMPARE(window->sizeGroup->ItemIndex(), 1);
        QCOMPARE(ShownPosition(*window).Cols, 6);
        QCOMPARE(ShownPosition(*window).Rows, 5);
        // The cell size is the smaller of two whole quotients: 613 / 6 = 102 and 529 / 5 = 105.
        // The picture then shrinks to whole cells, 6 * 102 = 612 by 5 * 102 = 510.
        QCOMPARE(window->CellLayout().CellSize, 102);
        QCOMPARE(window->boardView->size(), QSize(612, 510));
        // The size the picture was first laid out with is kept apart from its present size. Later
        // boards are measured from it, as sizeChange shows.
        QCOMPARE(window->LaidOutFrom(), (TPoint{613, 529}));
        QCOMPARE(BoardBackground, TColor(0xF0FFFF));
        QCOMPARE(Entries(*window->availableList), SortedLabels(5));
        QCOMPARE(window->usedList->Count(), 0);
        QCOMPARE(ShownGame(*window).Placed(), 0);
        // Columns count from 1, so 0 says that no cell has been pressed yet.
        QCOMPARE(window->Drag().Col, 0);
        // The canvas keeps the laid-out size although the picture shrank.
        QCOMPARE(window->boardView->Canvas().Width(), 613);
        QCOMPARE(window->boardView->Canvas().Height(), 529);
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r) {
                QVERIFY(!ShownBoard(*window)[c][r].Occupied);
                // A free cell already shows the number that the solution has there; only the
                // division into dominoes is hidden.
                QCOMPARE(ShownBoard(*window)[c][r].Value, SolutionBoard(ShownGame(*window).Puzzle())[c][r].Value);
                QVERIFY(ShownBoard(*window)[c][r].Value >= 1 && ShownBoard(*window)[c][r].Value <= 5);
            }
    }

    void windowFrame()
    {
        QCOMPARE(window->size(), QSize(900, 598));
        // Equal limits fix the window's size, which goes with the missing maximize button checked
        // below.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    // The name is the object name used to find the control. An empty parent stands for the window
    // itself, and each rectangle is measured from the parent's corner, not from the window's.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("controlPanel") << "controlPanel" << "" << QRect(0, 0, 265, 598) << "";
        QTest::newRow("boardView") << "boardView" << "" << QRect(278, 48, 612, 510) << "";
        QTest::newRow("availableCaption") << "availableCaption" << "controlPanel" << QRect(16, 272, 97, 33) << "Verfügbare\nDomino-Steine";
        // Line breaks and the blank before the first of them are part of the text and are compared
        // exactly.
        QTest::newRow("usedCaption") << "usedCaption" << "controlPanel" << QRect(136, 272, 113, 41)
                                << "Verwendete \nDomino-Steine\n(Mausklick löscht)";
        QTest::newRow("newPuzzleButton") << "newPuzzleButton" << "controlPanel" << QRect(16, 96, 113, 25) << "Neues Puzzle";
        QTest::newRow("solutionButton") << "solutionButton" << "controlPanel" << QRect(16, 128, 113, 25) << "Lösung";
        QTest::newRow("sizeGroup") << "sizeGroup" << "controlPanel" << QRect(16, 16, 233, 65) << "Spielfeldgröße";
        QTest::newRow("resetButton") << "resetButton" << "controlPanel" << QRect(136, 96, 113, 25) << "Zurücksetzen";
        QTest::newRow("hintButton") << "hintButton" << "controlPanel" << QRect(136, 128, 113, 25) << "Tipp";
        QTest::newRow("levelGroup") << "levelGroup" << "controlPanel" << QRect(16, 161, 233, 81) << "Schwierigkeit";
        QTest::newRow("ratingCaption") << "ratingCaption" << "controlPanel" << QRect(16, 248, 113, 17) << "Dieses Puzzle:";
        // The clock, between the caption "Spielfeldgröße" and "Menü"; it
        // stands at 0:00 while the window has never been active.
        QTest::newRow("clockLabel") << "clockLabel" << "controlPanel" << QRect(108, 11, 64, 22) << "0:00";
        QTest::newRow("availableList") << "availableList" << "controlPanel" << QRect(16, 320, 100, 260) << "";
        QTest::newRow("usedList") << "usedList" << "controlPanel" << QRect(136, 320, 100, 265) << "";
        // The ampersand marks the shortcut letter. It is not drawn as a character, but the
        // button's text still contains it.
        QTest::newRow("menuButton") << "menuButton" << "controlPanel" << QRect(177, 11, 72, 22) << "&Menü";
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* control = window->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent.isEmpty() ? QString() : parent);
        // The window has no object name, so an empty name alone would not prove that the parent is
        // the window; the pointers are compared as well.
        if (parent.isEmpty())
            QCOMPARE(control->parentWidget(), window.get());
        // The picture's position is PlaceBoard's; the laid-out one holds until the window is shown.
        QCOMPARE(control->geometry(), geometry);
        // The text column is checked against whichever property the kind of control has: the text
        // of a label or button, the title of a group. For the panel, the board and the lists none
        // of the three casts applies, and their empty text goes unchecked.
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), text);
        if (auto* group = qobject_cast<QGroupBox*>(control))
            QCOMPARE(group->title(), text);
    }

    void layoutDetails()
    {
        // The position in this list is the index used throughout these tests: 1 is the size at
        // start-up, 0 the smallest and 5 the largest.
        const QStringList items{"5 x 4", "6 x 5", "7 x 6", "8 x 7", "9 x 8", "10 x 9"};
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(window->sizeGroup->Button(i)->text(), items[i]);
        // Three columns filled one after the other, two items each.
        QCOMPARE(window->sizeGroup->Button(0)->x(), window->sizeGroup->Button(1)->x());
        // Item 1 stands below item 0, and item 2 starts the next column at the height of item 0.
        // Item 5, the last, ends the third column in the lower row.
        QVERIFY(window->sizeGroup->Button(0)->y() < window->sizeGroup->Button(1)->y());
        QVERIFY(window->sizeGroup->Button(2)->x() > window->sizeGroup->Button(1)->x());
        QCOMPARE(window->sizeGroup->Button(2)->y(), window->sizeGroup->Button(0)->y());
        QCOMPARE(window->sizeGroup->Button(5)->y(), window->sizeGroup->Button(1)->y());

        QCOMPARE(window->controlPanel->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(window->availableList->frameShape(), QFrame::NoFrame);
        // The two lists differ on purpose in how they order entries. The solution test shows the
        // available list keeping a blank entry for each used domino, so its positions matter,
        // while the used list sorts what is added.
        QVERIFY(!window->availableList->Sorted);
        QVERIFY(window->usedList->Sorted);
        // At 13 pixels a row, the 260 pixels of the available list hold exactly 20 rows.
        QCOMPARE(window->availableList->visualItemRect(window->availableList->item(1)).height(), 13);
        QCOMPARE(window->controlPanel->font().pixelSize(), 12);
        QCOMPARE(window->availableList->font().pixelSize(), 11);
        QCOMPARE(window->usedList->font().pixelSize(), 11);

        // Tab order: the buttons, the size, reset, the hint, the difficulty, the two lists, the board,
        // then the menu.
        const auto nextTab = [](QWidget* from) {
            // The focus chain also runs through labels, panels and other widgets that Tab does not
            // stop at, so these are skipped. The search ends when it is back at its start, which
            // keeps it finite if nothing else accepts Tab. It reads focus policies only and so
            // works on a window that is not shown.
            QWidget* next = from->nextInFocusChain();
            while (next != from && !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            return next;
        };
        // The casts are needed because QCOMPARE wants the same type on both sides, and nextTab
        // returns a plain widget pointer.
        QCOMPARE(nextTab(window->newPuzzleButton), static_cast<QWidget*>(window->solutionButton));
        QCOMPARE(nextTab(window->solutionButton), static_cast<QWidget*>(window->sizeGroup->Button(1)));
        QCOMPARE(nextTab(window->sizeGroup->Button(1)), static_cast<QWidget*>(window->resetButton));
        QWidget* hint = window->findChild<QWidget*>(QStringLiteral("hintButton"));
        QCOMPARE(nextTab(window->resetButton), hint);
        // The difficulty group is entered at its first item, the one selected at start-up, just as
        // the size group is entered at item 1.
        QCOMPARE(nextTab(hint), static_cast<QWidget*>(window->levelGroup->Button(0)));
        QCOMPARE(nextTab(window->levelGroup->Button(0)), static_cast<QWidget*>(window->availableList));
        QCOMPARE(nextTab(window->availableList), static_cast<QWidget*>(window->usedList));
        QCOMPARE(nextTab(window->usedList), static_cast<QWidget*>(window->boardView));
        QWidget* menu = window->findChild<QWidget*>(QStringLiteral("menuButton"));
        QCOMPARE(nextTab(window->boardView), menu);
        // The last step leads back to the first button, so the checks above cover the whole ring
        // and no further stop can hide in it.
        QCOMPARE(nextTab(menu), static_cast<QWidget*>(window->newPuzzleButton));
    }

    // The size group is one stop of the tab chain, entered at its checked item
    // both ways round, and the arrow keys move within it.
    void tabThroughSizeGroup_data()
    {
        QTest::addColumn<int>("checked");
        QTest::newRow("6 x 5") << 1;
        QTest::newRow("5 x 4") << 0;
        QTest::newRow("10 x 9") << 5;
    }

    void tabThroughSizeGroup()
    {
        QFETCH(int, checked);
        if (checked != window->sizeGroup->ItemIndex())
            SelectSize(checked);
        // Unlike the check of the bare chain in layoutDetails, this test sends real Tab keys. They
        // move the focus only in a shown window, and focusWidget() reports a widget only while the
        // window is active.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        // From the focused item one Tab leaves the group, and Backtab comes back to it.
        const auto oneStopAt = [this](int item) {
            // The focus must already be on the item when this is called, and it is there again at
            // the end. A failing QCOMPARE returns from the lambda alone, which is why the test
            // asks currentTestFailed() before it goes on.
            QWidget* stop = window->sizeGroup->Button(item);
            QCOMPARE(QApplication::focusWidget(), stop);
            QTest::keyClick(stop, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->resetButton));
            QTest::keyClick(window->resetButton, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), stop);
        };
        // Starting from the button just before the group lets Tab enter it from outside, so the
        // first comparison in oneStopAt tests where the group is entered.
        window->solutionButton->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->solutionButton, Qt::Key_Tab);
        oneStopAt(checked);
        if (QTest::currentTestFailed())
            return;

        // An arrow selects the neighbouring size; the tab chain follows the selection.
        QTest::keyClick(QApplication::focusWidget(), checked == 0 ? Qt::Key_Down : Qt::Key_Up);
        // From 10 x 9 the Up key gives index 4 and from 6 x 5 index 0; the first item has none
        // above it and uses Down instead. The index is read back so that oneStopAt runs on
        // whatever was really selected.
        const int now = window->sizeGroup->ItemIndex();
        QVERIFY(now != checked);
        oneStopAt(now);
    }

    void sizeChange()
    {
        // Puts the picture where no layout would place it. If a change of size placed it anew, the
        // position checks below would fail.
        window->boardView->move(300, 40);
        SelectSize(5);
        QCOMPARE(ShownPosition(*window).Cols, 10);
        QCOMPARE(ShownPosition(*window).Rows, 9);
        // For 10 x 9 the height decides: 613 / 10 = 61 but 529 / 9 = 58, which gives a picture of
        // 580 by 522.
        QCOMPARE(window->CellLayout().CellSize, 58);
        QCOMPARE(window->boardView->size(), QSize(580, 522));
        QCOMPARE(window->availableList->Count(), 45);
        QCOMPARE(window->boardView->pos(), QPoint(300, 40));
        // Here the width decides: 613 / 5 = 122 against 529 / 4 = 132. Measured from the 580 x 522
        // picture the cells would come out at 580 / 5 = 116, so a layout that shrinks step by step
        // is noticed.
        SelectSize(0);
        // Laid out from 613 x 529 again, not from the 580 x 522 just left.
        QCOMPARE(window->CellLayout().CellSize, 122);
        QCOMPARE(window->boardView->size(), QSize(610, 488));
        QCOMPARE(Entries(*window->availableList), SortedLabels(4));
        QCOMPARE(window->boardView->pos(), QPoint(300, 40));
    }

    void sameSizeStartsNothing()
    {
        // A domino on the board, which no new puzzle would leave.
        const TPlacement first = ShownGame(*window).Puzzle().Tiling.front();
        LayByMouse(*window, first);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        // Reads the board afresh at every call, so the same question can be put after each
        // command.
        const auto laid = [&] { return ShownBoard(*window)[first.Anchor.Col][first.Anchor.Row].Occupied; };
        // The current size is chosen again in two ways, by a click and by setting the index, and
        // neither may deal. The new puzzle at the end shows that a deal would indeed have removed
        // the domino.
        window->sizeGroup->Button(1)->click();
        QVERIFY(laid());
        window->sizeGroup->SetItemIndex(1);
        QVERIFY(laid());
        window->newPuzzleButton->click();
        QVERIFY(!laid());
    }

    void commandsLeaveDragState()
    {
        // A drag from cell (3, 2), the button held and the pointer moved on.
        const TPoint from = CellOrigin(*window, 3, 2);
        // 51 is half of the 102 pixel cell, so the press lands in the middle. No release follows,
        // and the drag stays open while the commands run.
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, QPoint(from.X + 51, from.Y + 51));
        QTest::mouseMove(window->boardView, QPoint(17, 23));
        QCOMPARE(window->Drag().Col, 3);
        QCOMPARE(window->Drag().Row, 2);
        QCOMPARE(window->Drag().From, (TPoint{from.X + 51, from.Y + 51}));
        QCOMPARE(window->Drag().To, (TPoint{17, 23}));
        window->newPuzzleButton->click();
        window->solutionButton->click();
        window->resetButton->click();
        // Even a change of size leaves the drag alone. Its two points keep their old pixel values
        // although the cells now have another size.
        SelectSize(3);
        QCOMPARE(window->Drag().Col, 3);
        QCOMPARE(window->Drag().Row, 2);
        QCOMPARE(window->Drag().From, (TPoint{from.X + 51, from.Y + 51}));
        QCOMPARE(window->Drag().To, (TPoint{17, 23}));
    }

    void solution()
    {
        // Three dominoes laid by the player first.
        const std::vector<TPlacement> tiling = ShownGame(*window).Puzzle().Tiling;
        // The dominoes come from the puzzle's own tiling, so they are all different and none
        // overlaps another: each of the three can be laid.
        for (int k = 0; k < 3; ++k)
            LayByMouse(*window, tiling[k]);
        QCOMPARE(ShownGame(*window).Placed(), 3);
        window->solutionButton->click();
        const int n = 15;
        // The list keeps its 15 entries and only their texts become empty. Its length therefore
        // does not say how many dominoes are left.
        QCOMPARE(Entries(*window->availableList), std::vector<std::string>(n, std::string()));
        QCOMPARE(Entries(*window->usedList), SortedLabels(5));
        // Every domino lies on the board: the count says so, whatever it was.
        QCOMPARE(ShownGame(*window).Placed(), n);
        for (int k = 0; k < n; ++k) {
            // The used list is ordered by label, not by place on the board. The tag leads from an
            // entry back to the domino's anchor cell, and the number and label found there must
            // match the entry. Dominoes are numbered from 1, because 0 marks a cell without one.
            const int tag = window->usedList->Tag(k);
            const TCell anchor = ShownBoard(*window)[TagColumn(5, tag)][TagRow(5, tag)];
            QVERIFY(anchor.Occupied);
            QCOMPARE(anchor.DominoNo, k + 1);
            QCOMPARE(DominoLabel(anchor.Half1, anchor.Half2), window->usedList->Text(k));
        }
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r) {
                const TCell cell = ShownBoard(*window)[c][r];
                QVERIFY(cell.Occupied);
                QCOMPARE(cell.Dir, SolutionBoard(ShownGame(*window).Puzzle())[c][r].Dir);
                QVERIFY(cell.Color != BoardBackground);
            }
        // Pressed again: the same tiling, every domino coloured afresh.
        const TBoard first = ShownBoard(*window);
        // Three draws for each domino, one per colour channel, make 45. Any further draw would
        // mean that the command had also dealt or searched at random.
        QCOMPARE(DrawsFor(window->solutionButton), 3 * n);
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r)
                QCOMPARE(ShownBoard(*window)[c][r].Dir, first[c][r].Dir);
    }

    void resetAfterSolution()
    {
        window->solutionButton->click();
        // One of them taken off again: the reset leaves none, whatever the count.
        ClickCell(*window, 1, 1);
        // The click has taken one domino off the full board, 15 - 1 = 14. The reset thus starts
        // from a count that is neither full nor empty.
        QCOMPARE(ShownGame(*window).Placed(), 14);
        window->resetButton->click();
        QCOMPARE(ShownGame(*window).Placed(), 0);
        QCOMPARE(Entries(*window->availableList), SortedLabels(5));
        QCOMPARE(window->usedList->Count(), 0);
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r) {
                const TCell cell = ShownBoard(*window)[c][r];
                QVERIFY(!cell.Occupied);
                QCOMPARE(cell.DominoNo, 0);
                // The reset removes the dominoes and their colours but not the puzzle: the numbers
                // remain those that were dealt.
                QCOMPARE(cell.Value, SolutionBoard(ShownGame(*window).Puzzle())[c][r].Value);
                QCOMPARE(cell.Color, BoardBackground);
                // The numbers stand on the background again.
                QCOMPARE(Pixel(*window, CellOrigin(*window, c, r).X + 4, CellOrigin(*window, c, r).Y + 4), ToQColor(BoardBackground));
            }
    }

    void formResize_data()
    {
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("expected");
        // The free space right of the 265 pixel panel is halved: (906 - 265 - 612) / 2 = 14, so x
        // = 265 + 14 = 279. Downwards 40 pixels are taken off first: (625 - 510 - 40) / 2 = 37.
        QTest::newRow("6 x 5 at 906 x 625") << 1 << QSize(906, 625) << QPoint(279, 37);
        // The smaller picture, 580 by 522, leaves more room: (906 - 265 - 580) / 2 = 30 gives x =
        // 295, and (625 - 522 - 40) / 2 = 31.
        QTest::newRow("10 x 9 at 906 x 625") << 5 << QSize(906, 625) << QPoint(295, 31);
        QTest::newRow("6 x 5 at 904 x 602") << 1 << QSize(904, 602) << QPoint(278, 26);
        // Negative halves truncate toward zero: -277 / 2 = -138 and -65 / 2 = -32.
        QTest::newRow("too small") << 1 << QSize(600, 485) << QPoint(265 - 138, -32);
    }
    void formResize()
    {
        QFETCH(int, sizeIndex);
        QFETCH(QSize, outer);
        QFETCH(QPoint, expected);
        SelectSize(sizeIndex);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The outer size includes whatever frame the platform adds.
        const QSize frame = window->frameGeometry().size() - window->size();
        // setFixedSize takes the size without the frame, so the frame measured on the shown window
        // is taken off first. The next line makes sure the platform really gave the outer size for
        // which the position was worked out.
        window->setFixedSize(outer - frame);
        QCOMPARE(window->frameGeometry().size(), outer);
        QCOMPARE(window->boardView->pos(), expected);
    }

    void placedBeforeFirstShow()
    {
        // An event filter sees the show event before the window does. The position it notes was
        // therefore set before the window could react to being shown, so the picture does not jump
        // after it appears. The start value of -1,-1 remains if no such event comes.
        struct ShowWatch : QObject {
            TMainWindow* w;
            QPoint atShow{-1, -1};
            explicit ShowWatch(TMainWindow* window) : w(window) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show)
                    atShow = w->boardView->pos();
                return false;
            }
        } watch(window.get());
        window->installEventFilter(&watch);
        window->show();
        window->removeEventFilter(&watch);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QSize outer = window->frameGeometry().size();
        // The same halving as in formResize, for whatever outer size the platform's frame
        // produces, with the 612 by 510 picture.
        const QPoint placed(265 + (outer.width() - 265 - 612) / 2, (outer.height() - 510 - 40) / 2);
        QCOMPARE(watch.atShow, placed);
        QCOMPARE(window->boardView->pos(), placed);
    }

    void dominoColourFromDraws()
    {
        // The game draws the colour of a domino the player drags onto the
        // board; the picture shows it.
        ScriptedRandom scripted({0, 163, 100});
        window->SetRandom(scripted);
        // The solution says whether the partner of cell 1,1 lies to its right or below it, so the
        // drag follows a domino that exists in either case.
        const char dir = SolutionBoard(ShownGame(*window).Puzzle())[1][1].Dir;
        DragCells(*window, 1, 1, dir == 'H' ? 2 : 1, dir == 'H' ? 1 : 2);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        // Each channel is drawn from 164 values, 0 to 163, and then raised by 64. The scripted 0,
        // 163 and 100 become 64, 227 and 164, or 0x40, 0xE3 and 0xA4, so 227 is the brightest a
        // channel can get.
        QCOMPARE(scripted.Ranges().front(), 164);
        const TCell anchor = ShownBoard(*window)[1][1];
        QCOMPARE(anchor.Color, TColor(0x40E3A4));
        const TCell partner = dir == 'H' ? ShownBoard(*window)[2][1] : ShownBoard(*window)[1][2];
        QCOMPARE(partner.Color, TColor(0x40E3A4));
        // The colour value holds blue in its highest byte and red in its lowest, so the same three
        // numbers appear in reverse order in a QColor.
        QCOMPARE(Pixel(*window, 5, 5), QColor(0xA4, 0xE3, 0x40));
    }

    void colouredDominoesDrawNoMore()
    {
        // A click that names no cell draws the picture again, as the game stands.
        const auto redraw = [this] {
            QTest::mousePress(window->boardView, Qt::LeftButton, {}, QPoint(-4, -4));
            QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, QPoint(-4, -4));
        };
        window->solutionButton->click();
        // Drawn once more before the picture is kept, so that both pictures compared below come
        // from the same kind of redraw.
        redraw();
        const TBoard coloured = ShownBoard(*window);
        const QImage picture = window->boardView->Canvas().Image();
        const int before = random->Draws();
        // A stain the redraw must cover: the picture is drawn anew, not kept.
        TCanvas& canvas = window->boardView->Canvas();
        canvas.BrushColor = TColor(0x000000);
        canvas.Rectangle(0, 0, 30, 30);
        // Makes sure the black square really shows. Otherwise the last comparison would pass even
        // if the redraw did nothing.
        QVERIFY(canvas.Image() != picture);
        redraw();
        // The colour is kept with the domino on the board. Were it drawn at random while painting,
        // the dominoes would change colour with every click.
        QCOMPARE(random->Draws(), before);
        QCOMPARE(ShownBoard(*window), coloured);
        QCOMPARE(window->boardView->Canvas().Image(), picture);
    }

    void rectangleExtents_data()
    {
        QTest::addColumn<char>("dir");
        QTest::addColumn<QPoint>("lastInside");
        // Two cells of 58 pixels cover 0 to 115. With the last two left free, the outline ends at
        // 113; across the domino, a single cell ends in the same way at 58 - 3 = 55.
        QTest::newRow("horizontal") << 'H' << QPoint(113, 55);
        QTest::newRow("vertical") << 'V' << QPoint(55, 113);
    }
    void rectangleExtents()
    {
        QFETCH(char, dir);
        QFETCH(QPoint, lastInside);
        SelectSize(5);
        QCOMPARE(window->CellLayout().CellSize, 58);
        // A grey domino: each colour channel drawn as 0x40, lifted by 0x40.
        ScriptedRandom grey({64, 64, 64});
        window->SetRandom(grey);
        DragCells(*window, 1, 1, dir == 'H' ? 2 : 1, dir == 'H' ? 1 : 2);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        QCOMPARE(ShownBoard(*window)[1][1].Color, TColor(0x808080));
        const QColor back = ToQColor(BoardBackground);
        // Outlined in black two pixels wide, stopping two pixels short of the cells' edges.
        QCOMPARE(Pixel(*window, lastInside.x(), lastInside.y()), QColor(Qt::black));
        QCOMPARE(Pixel(*window, lastInside.x() - 1, lastInside.y() - 1), QColor(Qt::black));
        QCOMPARE(Pixel(*window, lastInside.x() - 2, lastInside.y() - 2), QColor(0x80, 0x80, 0x80));
        // One pixel further the background begins, on the right here and at the bottom in the next
        // line. Together with the black pixels above, this fixes the outer edge exactly.
        QCOMPARE(Pixel(*window, lastInside.x() + 1, lastInside.y()), back);
        QCOMPARE(Pixel(*window, lastInside.x(), lastInside.y() + 1), back);
        // At the top left the filling has already begun at 2,2, so the outline there can take up
        // only the pixels 0 and 1.
        QCOMPARE(Pixel(*window, 2, 2), QColor(0x80, 0x80, 0x80));
    }

    void numbersOnly()
    {
        // After the solution, a reset draws the numbers alone.
        window->solutionButton->click();
        const int before = random->Draws();
        window->resetButton->click();
        // The numbers need no colours, so a reset must leave the random sequence where it was.
        QCOMPARE(random->Draws(), before);
        const QColor back = ToQColor(BoardBackground);
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r) {
                const TCell cell = ShownBoard(*window)[c][r];
                QCOMPARE(cell.Color, BoardBackground);
                const TPoint at = CellOrigin(*window, c, r);
                QCOMPARE(Pixel(*window, at.X + 4, at.Y + 4), back);
                // Offsets 4 and 96 lie near opposite corners of the 102 pixel cell, clear of the
                // number in the middle. Colour left over from a domino would show at either.
                QCOMPARE(Pixel(*window, at.X + 96, at.Y + 96), back);
            }
    }

    void numbersCentredOnZero()
    {
        // Each number's box starts at the offsets measured on "0"; its ink lies inside the box.
        TCanvas& canvas = window->boardView->Canvas();
        // The measurements use the canvas's own font, so the expected box follows whatever font
        // the platform provides. Halving the remainder in whole pixels puts an odd pixel on the
        // right or at the bottom.
        const int w = canvas.TextWidth(QStringLiteral("0"));
        const int h = canvas.TextHeight(QStringLiteral("0"));
        const int dx = (102 - w) / 2;
        const int dy = (102 - h) / 2;
        const QColor back = ToQColor(BoardBackground);
        bool inkSeen = false;
        for (int x = 0; x < 102; ++x)
            for (int y = 0; y < 102; ++y) {
                const bool inBox = x >= dx && x < dx + w && y >= dy && y < dy + h;
                // The first pixel column and row of the cell are not counted as ink, whatever
                // their colour.
                const bool ink = Pixel(*window, x, y) != back && x > 0 && y > 0;
                if (ink)
                    QVERIFY2(inBox, qPrintable(QStringLiteral("ink outside the text box at %1,%2").arg(x).arg(y)));
                inkSeen = inkSeen || ink;
            }
        // Without this an empty cell would pass, since no ink at all also means no ink outside the
        // box.
        QVERIFY(inkSeen);
    }

    void noQueuedInputInsideCommands()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        int paints = 0;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter(&paints);
        // Installed once the window is exposed, so the paints that belong to showing it are not
        // part of the count.
        window->boardView->installEventFilter(&counter);
        // A press queued before the command must wait until the command is done.
        const QPoint centre = CellCentre(*window, 2, 2);
        // A posted event waits in the queue, unlike the clicks of QTest, which are delivered at
        // once. It is created with new because the queue takes ownership and deletes it after
        // delivery.
        QCoreApplication::postEvent(window->boardView,
                                    new QMouseEvent(QEvent::MouseButtonPress, centre, window->boardView->mapToGlobal(centre),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        window->newPuzzleButton->click();
        // Column 0 means that the press is still waiting. A command that ran the event loop to
        // bring its picture to the screen would have let it in, halfway through the deal.
        QCOMPARE(window->Drag().Col, 0);
        // ... yet the new board was on the screen before the command returned.
        QVERIFY(paints >= 1);
        QCoreApplication::processEvents();
        // The press was postponed and not lost: as soon as the loop runs, it starts a drag from
        // column 2 on the new board.
        QCOMPARE(window->Drag().Col, 2);
        window->boardView->removeEventFilter(&counter);
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
