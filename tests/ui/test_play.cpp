// Playing with the mouse: placing, refusing, removing, and finishing a game.

#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "MessageRecorder.h"
#include "WindowFixture.h"
#include "ui/aids/Hint.h"

namespace {
// The tests compare whole message lists against these texts, so a changed word, or a second
// message, fails them.
const QString NotAvailable = QStringLiteral("Dieser Domino-Stein ist nicht mehr verfügbar");
const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");
} // namespace

// QtTest runs init before each test row and cleanup after it, so a test starts from a new window
// on seed 11 and the 6 x 5 board with its 15 dominoes. The tests send mouse events to boardView or
// usedList, then compare four things: the shown board, the two lists, the recorded messages and
// the recorded pointer moves.
class PlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ClockRandom> random;
    // Declared after random, whose raw pointer it is given: members are destroyed in reverse
    // order, so the window goes before the generator.
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<MessageRecorder> messages;
    // Each pointer position reported to the observer set in init. Start does not clear it, so a
    // test that has already dragged must clear it before counting.
    std::vector<QPoint> warps;

    // Replaces the window with a new game for the seed. It may run many times in one test, as the
    // seed searches do; recorded messages and warps carry over between runs.
    void Start(std::uint32_t seed, int sizeIndex = 1)
    {
        // The old window was given a pointer to the old generator, so it has to go before the next
        // line frees that generator.
        window.reset();
        random = std::make_unique<ClockRandom>(seed);
        window = std::make_unique<TMainWindow>(random.get());
        // The index is set only when it differs from the one the window came up with; otherwise
        // the game built by the constructor is the one played.
        if (sizeIndex != window->sizeGroup->ItemIndex())
            window->sizeGroup->SetItemIndex(sizeIndex);
    }

    // The seed of the first game, from `from` on, whose shown numbers hold two
    // disjoint neighbouring pairs with the same label.
    std::optional<std::pair<Placement, Placement>> FindTwinPairs()
    {
        // Only the current window is searched; the caller's loop moves on to the next seed. Each
        // neighbouring pair is listed once, from its left or upper cell: 6 x 5 gives 25 horizontal
        // and 24 vertical pairs, 49 in all.
        std::vector<Placement> pairs;
        for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
            for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
                if (c < ShownPosition(*window).Cols)
                    pairs.push_back({c, r, c + 1, r});
                if (r < ShownPosition(*window).Rows)
                    pairs.push_back({c, r, c, r + 1});
            }
        const auto label = [this](const Placement& p) {
            return DominoLabel(ShownBoard(*window)[p.c1][p.r1].Value, ShownBoard(*window)[p.c2][p.r2].Value);
        };
        for (const Placement& a : pairs)
            for (const Placement& b : pairs) {
                // Either end of a may be either end of b, hence four comparisons. (1, 1)-(2, 1)
                // and (2, 1)-(3, 1) share (2, 1), which the third one catches. The test also keeps
                // a pair from matching itself, which would make the very first pair its own twin.
                const bool disjoint = !(a.c1 == b.c1 && a.r1 == b.r1) && !(a.c1 == b.c2 && a.r1 == b.r2) &&
                                      !(a.c2 == b.c1 && a.r2 == b.r1) && !(a.c2 == b.c2 && a.r2 == b.r2);
                if (disjoint && label(a) == label(b))
                    return std::pair{a, b};
            }
        // No twins in this game is a normal outcome, and the caller tries another seed.
        return std::nullopt;
    }

    // Checks that a cell holds none of the marks a lay leaves. A failing check returns from this
    // helper only: the test is marked as failed, but the calling function runs on.
    void VerifyFree(int c, int r)
    {
        const TCell cell = ShownBoard(*window)[c][r];
        QVERIFY(!cell.Occupied);
        QCOMPARE(cell.DominoNo, 0);
        QCOMPARE(cell.Dir, ' ');
        QCOMPARE(cell.Color, BoardBackground);
    }

private slots:
    // The game is read once per change, however many parts hear of it and
    // whatever the overlays show: a lay by mouse builds one position, a drag's
    // moves and the overlays' paints none, a refused release none.
    void onePositionPerLay()
    {
        // This test opens a window of its own beside the one from init. PositionBuilds takes no
        // window, so the test relies on differences between two readings and not on absolute
        // counts.
        OpenedWindow opened;
        QVERIFY(opened.Open(11));
        TMainWindow& w = *opened.window;
        w.sizeGroup->SetItemIndex(5);
        QCOMPARE(ShownPosition(w).Cols, 10);
        w.boardView->setFocus(Qt::TabFocusReason);
        // Every overlay on: two number marks, the cursor, a mark between cells
        // and the hint's outline.
        // The mark first: a key after the mouse shows the cursor again.
        ToggleMarkByMouse(w, {9, 9}, {10, 9});
        QVERIFY(ShownPosition(w).EdgeMarks.Has({9, 9}, {10, 9}));
        QTest::keyClick(w.boardView, Qt::Key_1);
        QTest::keyClick(w.boardView, Qt::Key_2);
        QVERIFY(NumberMarksOf(w).Any());
        QVERIFY(BoardKeysOf(w).CursorShown());
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("hintButton")), Qt::LeftButton);
        QVERIFY(!HintOf(w)->Hinted().empty());
        const TCellAt anchor{1, 1};
        // The anchor is the left or upper cell of a domino, and (1, 1) has no neighbour on either
        // of those sides, so it is an anchor in any solution. The stored direction then gives the
        // partner, and the drag lays a domino that is sure to be available.
        const TCellAt partner = PartnerOfAnchor(anchor, SolutionBoard(ShownGame(w).Puzzle())[1][1].Dir);
        const QPoint from = CellCentre(w, anchor.Col, anchor.Row);
        const QPoint to = CellCentre(w, partner.Col, partner.Row);

        // Read before the press, so that a position built by the press itself would be counted
        // too.
        const long atStart = PositionBuilds();
        QTest::mousePress(w.boardView, Qt::LeftButton, {}, from);
        // Multiplying before dividing makes the fifth step land exactly on the target centre.
        for (int step = 1; step <= 5; ++step) {
            QTest::mouseMove(w.boardView, from + (to - from) * step / 5);
            // The overlays are painted twice per step: directly into a recording, then through
            // repaint, which paints at once where update would only queue it.
            QPicture recording;
            QPainter painter(&recording);
            w.boardView->PaintOverlays(painter);
            painter.end();
            w.boardView->repaint();
        }
        QCOMPARE(PositionBuilds(), atStart);
        QTest::mouseRelease(w.boardView, Qt::LeftButton, {}, to);
        QCOMPARE(ShownGame(w).Placed(), 1);
        // Exactly one more than before the press: zero would mean the lay went unnoticed, two that
        // separate parts each built their own.
        QCOMPARE(PositionBuilds(), atStart + 1);
        QCOMPARE(w.Position().Laid.size(), std::size_t(1));

        // A release on the start cell lays nothing: no change, no position.
        const long afterLay = PositionBuilds();
        // Cell (5, 5) is still free, since the one domino laid covers (1, 1) and a direct
        // neighbour. The release two pixels off the centre stays in the same cell.
        const QPoint free = CellCentre(w, 5, 5);
        QTest::mousePress(w.boardView, Qt::LeftButton, {}, free);
        QTest::mouseRelease(w.boardView, Qt::LeftButton, {}, free + QPoint(2, 2));
        QCOMPARE(PositionBuilds(), afterLay);
        opened.Close();
    }

    void init()
    {
        // The recorder and the pointer observer are in place before Start, so they also cover what
        // happens while the window is built.
        messages = std::make_unique<MessageRecorder>();
        warps.clear();
        SetCursorObserver([this](int x, int y) { warps.emplace_back(x, y); });
        Start(11);
    }
    void cleanup()
    {
        // The observer captures this test object and writes to warps, so it is taken out before
        // anything is torn down.
        SetCursorObserver(nullptr);
        window.reset();
        messages.reset();
    }

    void placeInEachDirection_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<char>("dir");
        QTest::addColumn<QPoint>("anchorCell");
        QTest::addColumn<QPoint>("partnerCell");
        // The anchor is the left or upper cell, whichever way the drag went: the
        // drags against the grain start on the partner.
        QTest::newRow("right") << QPoint(2, 2) << QPoint(3, 2) << 'H' << QPoint(2, 2) << QPoint(3, 2);
        // Pressed on (5, 3) and released on (4, 3), the domino still has (4, 3) as its anchor, so
        // its first half must show the value of (4, 3).
        QTest::newRow("left") << QPoint(5, 3) << QPoint(4, 3) << 'H' << QPoint(4, 3) << QPoint(5, 3);
        QTest::newRow("down") << QPoint(2, 2) << QPoint(2, 3) << 'V' << QPoint(2, 2) << QPoint(2, 3);
        QTest::newRow("up") << QPoint(4, 5) << QPoint(4, 4) << 'V' << QPoint(4, 4) << QPoint(4, 5);
    }
    void placeInEachDirection()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(char, dir);
        QFETCH(QPoint, anchorCell);
        QFETCH(QPoint, partnerCell);
        // The values are read before the drag, so the expected label comes from the numbers on the
        // board and not from what the lay wrote.
        const int anchorValue = ShownBoard(*window)[anchorCell.x()][anchorCell.y()].Value;
        const int partnerValue = ShownBoard(*window)[partnerCell.x()][partnerCell.y()].Value;
        const std::string label = DominoLabel(anchorValue, partnerValue);
        int position = -1;
        // The index is zero-based, and the label has to be listed before the lay. The domino
        // number checked below is this index plus one.
        QVERIFY(FindLabel(*window->availableList, label, position));

        DragCells(*window, start.x(), start.y(), end.x(), end.y());

        const TCell anchor = ShownBoard(*window)[anchorCell.x()][anchorCell.y()];
        const TCell partner = ShownBoard(*window)[partnerCell.x()][partnerCell.y()];
        QVERIFY(anchor.Occupied && partner.Occupied);
        QCOMPARE(anchor.Dir, dir);
        QCOMPARE(partner.Dir, dir);
        QCOMPARE(anchor.DominoNo, position + 1);
        // Only the anchor carries the number; the partner keeps 0 though it is occupied. Other
        // tests use this to tell the two cells apart.
        QCOMPARE(partner.DominoNo, 0);
        QCOMPARE(int(anchor.Half1), anchorValue);
        QCOMPARE(int(anchor.Half2), partnerValue);
        QCOMPARE(anchor.Value, anchorValue);
        QCOMPARE(partner.Value, partnerValue);
        // The entry is blanked and not removed. The list keeps its 15 lines, so an index goes on
        // matching the domino number after a lay.
        QCOMPARE(window->availableList->Text(position), BlankEntry);
        QCOMPARE(window->availableList->Count(), 15);
        QCOMPARE(Entries(*window->usedList), std::vector<std::string>{label});
        // The tag encodes the anchor and not the pressed cell: for "left" that is (4, 3), although
        // the drag began on (5, 3).
        QCOMPARE(window->usedList->Tag(0), ListTag(5, anchorCell.x(), anchorCell.y()));
        QCOMPARE(ShownGame(*window).Placed(), 1);
        // The drag state still names the start cell.
        QCOMPARE(window->Drag().Col, start.x());
        QCOMPARE(window->Drag().Row, start.y());
        // The pointer was sent near the start cell's centre.
        const QPoint centre = CellCentre(*window, start.x(), start.y());
        // One move for the whole drag, made by the press; neither moving nor releasing adds
        // another.
        QCOMPARE(warps.size(), std::size_t(1));
        // The target is 8 right of and 20 above the cell's centre, plus the offsets of window and
        // picture. For cell (2, 2) with its centre at (153, 153) this is (161, 133) within the
        // picture.
        QCOMPARE(warps.front(), QPoint(window->Left() + window->boardView->Left() + centre.x() + 8,
                                       window->Top() + window->boardView->Top() + centre.y() - 20));
        // Painted in a colour of its own.
        QVERIFY(anchor.Color != BoardBackground);
        // The colour check above gives this comparison its value: if the domino had the background
        // colour, an unpainted cell would match as well.
        const TPoint anchorAt = CellOrigin(*window, anchorCell.x(), anchorCell.y());
        QCOMPARE(Pixel(*window, anchorAt.X + 4, anchorAt.Y + 4), ToQColor(anchor.Color));
        QVERIFY(messages->Texts.isEmpty());
    }

    // A press that reaches the picture from outside it (a second button while
    // the first holds the mouse) names no cell: next to the last column it
    // would otherwise take the border cell for a domino, next to the first
    // start a drag on a cell the pointer is not on.
    void pressOutsideThePicture_data()
    {
        QTest::addColumn<QPoint>("at");
        // The 6 x 5 picture is 612 x 510; (6, 2)-(6, 3) and (1, 2)-(1, 3) are covered.
        QTest::newRow("left of a covered cell") << QPoint(-5, 153);
        // Cells are 102 pixels wide and high. A y of 460 falls in row 5 (408 to 509), so the
        // nearest cell is the free (1, 5), while x = -5 is just off the picture.
        QTest::newRow("left of a free cell") << QPoint(-5, 460);
        QTest::newRow("above a free cell") << QPoint(255, -5);
        // The picture ends at x = 612, so 615 is three pixels into the border column beside the
        // covered (6, 2).
        QTest::newRow("right of a covered cell") << QPoint(615, 153);
        QTest::newRow("below a free cell") << QPoint(255, 515);
        QTest::newRow("far away") << QPoint(-100000, 100000);
    }
    void pressOutsideThePicture()
    {
        QFETCH(QPoint, at);
        DragCells(*window, 6, 2, 6, 3);
        DragCells(*window, 1, 2, 1, 3);
        // The snapshots are taken after both lays and before the press, so any later difference is
        // the work of the press.
        const TBoard board = ShownBoard(*window);
        const std::vector<std::string> available = Entries(*window->availableList);
        const std::vector<std::string> used = Entries(*window->usedList);
        // The drag state still holds the start of the second lay. The press outside must leave it
        // alone and neither reset it nor move it.
        const int dragCol = window->Drag().Col;
        const int dragRow = window->Drag().Row;
        // The two drags above have already recorded pointer moves.
        warps.clear();

        QTest::mousePress(window->boardView, Qt::RightButton, {}, at);

        QCOMPARE(ShownBoard(*window), board);
        QCOMPARE(Entries(*window->availableList), available);
        QCOMPARE(Entries(*window->usedList), used);
        QCOMPARE(ShownGame(*window).Placed(), 2);
        QCOMPARE(window->Drag().Col, dragCol);
        QCOMPARE(window->Drag().Row, dragRow);
        QVERIFY(warps.empty());
        QTest::mouseRelease(window->boardView, Qt::RightButton, {}, at);
    }

    void removeByPress_data()
    {
        QTest::addColumn<QPoint>("partnerCell");
        QTest::addColumn<bool>("pressAnchor");
        QTest::newRow("horizontal, anchor") << QPoint(3, 2) << true;
        QTest::newRow("horizontal, partner") << QPoint(3, 2) << false;
        QTest::newRow("vertical, anchor") << QPoint(2, 3) << true;
        QTest::newRow("vertical, partner") << QPoint(2, 3) << false;
    }
    // The domino always has (2, 2) as its anchor. Pressing either half must take off both, so the
    // partner press has to find its way back to the anchor.
    void removeByPress()
    {
        QFETCH(QPoint, partnerCell);
        QFETCH(bool, pressAnchor);
        const std::vector<std::string> before = Entries(*window->availableList);
        DragCells(*window, 2, 2, partnerCell.x(), partnerCell.y());
        QCOMPARE(ShownGame(*window).Placed(), 1);
        const QPoint pressed = pressAnchor ? QPoint(2, 2) : partnerCell;
        // The removal happens on the press: all the checks down to the pixel run while the button
        // is still down.
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, pressed.x(), pressed.y()));
        VerifyFree(2, 2);
        VerifyFree(partnerCell.x(), partnerCell.y());
        // The whole list is compared, so the label must return to its old line and not be
        // appended.
        QCOMPARE(Entries(*window->availableList), before);
        QCOMPARE(window->usedList->Count(), 0);
        QCOMPARE(ShownGame(*window).Placed(), 0);
        // A column of -1 means no drag is under way, which is why the move and release below do
        // nothing.
        QCOMPARE(window->Drag().Col, -1);
        // Repainted: no trace of the domino's colour.
        QCOMPARE(Pixel(*window, CellOrigin(*window, 2, 2).X + 4, CellOrigin(*window, 2, 2).Y + 4),
                 ToQColor(BoardBackground));
        // A move with the button held after a removal draws no line.
        QTest::mouseMove(window->boardView, CellCentre(*window, 5, 4));
        // The sampled point is (357, 280). A line from the picture's corner to the pointer at
        // (459, 357) would cross x = 357 at about y = 278, so it would show here.
        QVERIFY(!BlackNear(*window, CellCentre(*window, 4, 3).x(), CellCentre(*window, 4, 3).y() + 25));
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 5, 4));
        QCOMPARE(ShownGame(*window).Placed(), 0);
    }

    void refusedRelease_data()
    {
        QTest::addColumn<QPoint>("end");
        // A point inside the picture on the straight line from the start centre to the release. It
        // is sampled because several of the ends lie outside the picture.
        QTest::addColumn<QPoint>("onLine");
        QTest::addColumn<bool>("repaints");
        // From the centre (153, 153) of cell (2, 2) on the 6 x 5 board; picture 612 x 510.
        QTest::newRow("the start cell") << QPoint(190, 153) << QPoint(175, 153) << false;
        QTest::newRow("diagonal") << QPoint(255, 255) << QPoint(204, 204) << false;
        // (357, 153) is the centre of (4, 2): same row, but two columns from the start, so the
        // cells are not neighbours.
        QTest::newRow("two away") << QPoint(357, 153) << QPoint(320, 153) << false;
        QTest::newRow("covered cell") << QPoint(153, 255) << QPoint(153, 180) << false;
        // Releases to the left of or above the picture are refused like the others but are
        // expected to wipe the line; those to the right or below leave it.
        QTest::newRow("left of the picture") << QPoint(-30, 153) << QPoint(20, 153) << true;
        QTest::newRow("above the picture") << QPoint(153, -30) << QPoint(153, 20) << true;
        // With 102 pixels to a cell, x = 650 falls in column 7, one past the last. The row below
        // does the same with y = 560 in row 6.
        QTest::newRow("border column") << QPoint(650, 153) << QPoint(600, 153) << false;
        QTest::newRow("border row") << QPoint(153, 560) << QPoint(153, 500) << false;
        // x = 900 falls in column 9, past even the border column.
        QTest::newRow("beyond the border ring") << QPoint(900, 153) << QPoint(600, 153) << false;
        // Start and end both have equal coordinates, so the line runs through (300, 300) however
        // far away it ends.
        QTest::newRow("far beyond") << QPoint(100000, 100000) << QPoint(300, 300) << false;
    }
    void refusedRelease()
    {
        QFETCH(QPoint, end);
        QFETCH(QPoint, onLine);
        QFETCH(bool, repaints);
        // Cover (2, 3) and (2, 4) first, for the release on a covered cell.
        DragCells(*window, 2, 3, 2, 4);
        const TBoard board = ShownBoard(*window);
        const std::vector<std::string> available = Entries(*window->availableList);
        const std::vector<std::string> used = Entries(*window->usedList);

        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 2, 2));
        QTest::mouseMove(window->boardView, end);
        // Shows that a line was drawn at all; without this the final check could pass on a picture
        // that never had one.
        QVERIFY(BlackNear(*window, onLine.x(), onLine.y()));
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, end);

        QCOMPARE(ShownBoard(*window), board);
        QCOMPARE(Entries(*window->availableList), available);
        QCOMPARE(Entries(*window->usedList), used);
        // The one domino counted is the covering one laid at the top.
        QCOMPARE(ShownGame(*window).Placed(), 1);
        QVERIFY(messages->Texts.isEmpty());
        // A repaint wipes the drag line; without one it stays on the picture.
        QCOMPARE(!BlackNear(*window, onLine.x(), onLine.y()), repaints);
    }

    void notAvailable()
    {
        std::optional<std::pair<Placement, Placement>> twins;
        // Stops at the first seed with twins. Each Start builds a new window, so the twins found
        // belong to the game that is still open after the loop.
        for (std::uint32_t seed = 1; seed < 200 && !twins; ++seed) {
            Start(seed);
            twins = FindTwinPairs();
        }
        // Guards the dereference below: the test stops here if none of the seeds from 1 to 199
        // fits.
        QVERIFY2(twins, "no game with two neighbouring pairs of the same numbers");
        const auto [first, second] = *twins;
        // Laying the first twin uses up the label, so the second twin asks for a domino that is
        // already on the board.
        DragCells(*window, first.c1, first.r1, first.c2, first.r2);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        const TBoard board = ShownBoard(*window);
        const std::vector<std::string> available = Entries(*window->availableList);
        const std::vector<std::string> used = Entries(*window->usedList);

        const QPoint from = CellCentre(*window, second.c1, second.r1);
        const QPoint to = CellCentre(*window, second.c2, second.r2);
        // Halfway between the two centres, on the border of the cells, where the drag line must
        // pass.
        const QPoint middle = (from + to) / 2;
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, from);
        QTest::mouseMove(window->boardView, to);
        QVERIFY(BlackNear(*window, middle.x(), middle.y()));
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, to);

        QCOMPARE(messages->Texts, QStringList{NotAvailable});
        QCOMPARE(ShownBoard(*window), board);
        QCOMPARE(Entries(*window->availableList), available);
        QCOMPARE(Entries(*window->usedList), used);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        // Unlike most refusals in refusedRelease, this one wipes the drag line.
        QVERIFY(!BlackNear(*window, middle.x(), middle.y()));
    }

    void finishWithAnotherCovering_data()
    {
        QTest::addColumn<int>("sizeIndex");
        QTest::newRow("5 x 4") << 0;
        QTest::newRow("6 x 5") << 1;
    }
    // Lays a full covering that differs from the stored solution. The congratulation must come all
    // the same, so a finished game cannot be judged by comparing the board with that solution.
    void finishWithAnotherCovering()
    {
        QFETCH(int, sizeIndex);
        std::optional<Covering> other;
        for (std::uint32_t seed = 1; seed < 300 && !other; ++seed) {
            Start(seed, sizeIndex);
            ForEachCovering(ShownValues(*window), ShownPosition(*window).Cols, ShownPosition(*window).Rows, [&](const Covering& covering) {
                // One differing domino is enough. Direction alone would miss a shift: if the
                // solution has (1, 1)-(2, 1) and the covering (2, 1)-(3, 1), cell (2, 1) says 'H'
                // in both. But it is a partner in the solution, with number 0, and the second
                // condition catches that.
                for (const Placement& p : covering)
                    if (SolutionBoard(ShownGame(*window).Puzzle())[p.c1][p.r1].Dir != (p.c2 > p.c1 ? 'H' : 'V') ||
                        SolutionBoard(ShownGame(*window).Puzzle())[p.c1][p.r1].DominoNo == 0) {
                        // Copied, since the covering is needed long after the callback has
                        // returned.
                        other = covering;
                        return true;
                    }
                return false;
            });
        }
        QVERIFY2(other, "no game with a second covering");

        // The last domino must be on the screen when the message comes.
        bool paintedBeforeMessage = false;
        // The picture has to be sampled inside the hook: once the drag has returned, a late paint
        // could no longer be told from a timely one. The hook adds the text to the recorder's list
        // itself, so the checks on that list go on working.
        SetMessageHook([&](const QString& text) {
            messages->Texts << text;
            const Placement& last = other->back();
            const TCell anchor = ShownBoard(*window)[last.c1][last.r1];
            const TPoint anchorAt = CellOrigin(*window, last.c1, last.r1);
            paintedBeforeMessage = Pixel(*window, anchorAt.X + 4, anchorAt.Y + 4) == ToQColor(anchor.Color) &&
                                   anchor.Color != BoardBackground;
        });
        for (std::size_t i = 0; i < other->size(); ++i) {
            // Checked before each lay, the last included, so a message that comes even one domino
            // early fails here.
            QCOMPARE(messages->Texts.size(), 0);
            const Placement& p = (*other)[i];
            // Every other domino is dragged backwards, from partner to anchor.
            if (i % 2)
                DragCells(*window, p.c2, p.r2, p.c1, p.r1);
            else
                DragCells(*window, p.c1, p.r1, p.c2, p.r2);
        }
        QCOMPARE(messages->Texts, QStringList{Congratulation});
        QVERIFY(paintedBeforeMessage);
        QCOMPARE(ShownGame(*window).Placed(), int(ShownGame(*window).Set().size()));
        QCOMPARE(Entries(*window->availableList), std::vector<std::string>(ShownGame(*window).Set().size(), BlankEntry));

        // Taken off and laid again, the last domino is congratulated again.
        const Placement& last = other->back();
        // Pressed on the partner cell, which takes the domino off just as a press on its anchor
        // would.
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, last.c2, last.r2));
        QCOMPARE(ShownGame(*window).Placed(), int(ShownGame(*window).Set().size()) - 1);
        DragCells(*window, last.c1, last.r1, last.c2, last.r2);
        QCOMPARE(messages->Texts, (QStringList{Congratulation, Congratulation}));
    }

    // Taking a domino off through the used list must end in the same state as pressing it on the
    // board, even when the solution was shown and not laid by hand.
    void takeOffFromSolution()
    {
        window->solutionButton->click();
        const int n = 15;
        // Tag and label are read before the click, because the entry is gone afterwards.
        const int tag = window->usedList->Tag(2);
        const std::string label = window->usedList->Text(2);
        const int c = TagColumn(5, tag);
        const int r = TagRow(5, tag);
        const char dir = ShownBoard(*window)[c][r].Dir;
        // The tag leads to the anchor, so the partner is one to the right for 'H' and one below
        // for 'V'.
        const int c2 = dir == 'H' ? c + 1 : c;
        const int r2 = dir == 'H' ? r : r + 1;

        QListWidgetItem* entry = window->usedList->item(2);
        // Item views take their mouse events on the viewport, and visualItemRect is in viewport
        // coordinates, so both have to be used together.
        QTest::mouseClick(window->usedList->viewport(), Qt::LeftButton, {},
                          window->usedList->visualItemRect(entry).center());

        VerifyFree(c, r);
        VerifyFree(c2, r2);
        std::vector<std::string> expected(n, std::string());
        // The label returns at index 2, the index it had in the full used list.
        expected[2] = label;
        QCOMPARE(Entries(*window->availableList), expected);
        QCOMPARE(window->usedList->Count(), n - 1);
        int found = -1;
        QVERIFY(!FindLabel(*window->usedList, label, found));
        QCOMPARE(window->usedList->ItemIndex(), -1);
        // The shown solution counts as every domino laid, so one is missing now.
        QCOMPARE(ShownGame(*window).Placed(), n - 1);
        QCOMPARE(window->Drag().Col, -1);
        // Only a press on the board sends the pointer anywhere; a click in the list does not.
        QVERIFY(warps.empty());

        // Laid again, it blanks the same entry and is listed in its place.
        DragCells(*window, c2, r2, c, r);
        expected[2] = BlankEntry;
        QCOMPARE(Entries(*window->availableList), expected);
        QCOMPARE(Entries(*window->usedList), SortedLabels(5));
        QCOMPARE(window->usedList->Tag(2), tag);
        // Index 2 in the list is domino number 3.
        QCOMPARE(ShownBoard(*window)[c][r].DominoNo, 3);
        // Laid back, the board is whole again, as after the last domino laid by hand.
        QCOMPARE(ShownGame(*window).Placed(), n);
        // Exactly one message: showing the solution gave none, and only the lay that filled the
        // board again did.
        QCOMPARE(messages->Texts, QStringList{Congratulation});
    }

    void clickWithNothingSelected()
    {
        window->solutionButton->click();
        const TBoard board = ShownBoard(*window);
        // With no entry selected, a click on the empty space must not act on an index of -1 or on
        // an entry chosen earlier.
        window->usedList->SetItemIndex(-1);
        ClickBelowEntries(*window->usedList);
        QCOMPARE(ShownBoard(*window), board);
        QCOMPARE(window->usedList->Count(), 15);
    }

    // Which presses and releases on the used list pick an entry: only the left
    // button, on an entry, wherever it comes up; nothing else selects one.
    void usedListMouse_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("pressOn");   // entry, or -1 for the empty space below them
        QTest::addColumn<QPoint>("release"); // offset from the press
        QTest::addColumn<bool>("removes");
        QTest::newRow("left on an entry") << Qt::LeftButton << 2 << QPoint(0, 0) << true;
        // The press decides: the release 400 pixels to the left is outside the list, yet the
        // domino comes off.
        QTest::newRow("left, up outside the list") << Qt::LeftButton << 2 << QPoint(-400, 0) << true;
        QTest::newRow("left on empty space") << Qt::LeftButton << -1 << QPoint(0, 0) << false;
        QTest::newRow("right on an entry") << Qt::RightButton << 2 << QPoint(0, 0) << false;
        QTest::newRow("middle on an entry") << Qt::MiddleButton << 2 << QPoint(0, 0) << false;
    }

    void usedListMouse()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, pressOn);
        QFETCH(QPoint, release);
        QFETCH(bool, removes);
        window->solutionButton->click();
        TListBox& list = *window->usedList;
        const int n = list.Count();
        const std::string label = list.Text(2);
        const TBoard board = ShownBoard(*window);
        // Empty space is reached from the middle of the last entry by going down two entry
        // heights.
        const QPoint at = pressOn >= 0 ? list.visualItemRect(list.item(pressOn)).center()
                                       : list.visualItemRect(list.item(n - 1)).center() + QPoint(0, 2 * list.ItemHeight);
        // Confirms that the point hits the intended entry, or none, before the result of the click
        // is judged.
        QCOMPARE(list.itemAt(at) ? list.row(list.itemAt(at)) : -1, pressOn);

        QTest::mousePress(list.viewport(), button, {}, at);
        QTest::mouseRelease(list.viewport(), button, {}, at + release);

        // Holds for each row: after a removal the selection is cleared, and an ignored click must
        // not set one.
        QCOMPARE(list.ItemIndex(), -1);
        if (removes) {
            QCOMPARE(list.Count(), n - 1);
            QCOMPARE(window->availableList->Text(2), label);
        } else {
            QCOMPARE(list.Count(), n);
            QCOMPARE(ShownBoard(*window), board);
            // The next left click on the entry still takes its domino off.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
            QCOMPARE(list.Count(), n - 1);
            QCOMPARE(window->availableList->Text(2), label);
        }
    }

    void otherButtons_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    // Other buttons lay a domino as the left one does, pointer move included, but without a drag
    // line.
    void otherButtons()
    {
        QFETCH(Qt::MouseButton, button);
        const QPoint from = CellCentre(*window, 2, 2);
        const QPoint to = CellCentre(*window, 3, 2);
        QTest::mousePress(window->boardView, button, {}, from);
        QCOMPARE(window->Drag().Col, 2);
        QCOMPARE(warps.size(), std::size_t(1));
        QTest::mouseMove(window->boardView, to);
        QVERIFY(!BlackNear(*window, (from.x() + to.x()) / 2, from.y()));
        // The move is not tracked for these buttons, so the line's end stays at the start centre.
        // The release has to take its cell from its own position.
        QCOMPARE(window->Drag().To, (TPoint{from.x(), from.y()}));
        QTest::mouseRelease(window->boardView, button, {}, to);
        QCOMPARE(ShownGame(*window).Placed(), 1);
        QCOMPARE(ShownBoard(*window)[2][2].Dir, 'H');
    }

    void dragLineFollowsMouse()
    {
        const QPoint from = CellCentre(*window, 3, 3);
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, from);
        QTest::mouseMove(window->boardView, from + QPoint(0, 90));
        QVERIFY(BlackNear(*window, from.x(), from.y() + 70));
        QCOMPARE(window->Drag().To, (TPoint{from.x(), from.y() + 90}));
        QTest::mouseMove(window->boardView, from + QPoint(90, 0));
        QVERIFY(BlackNear(*window, from.x() + 70, from.y()));
        // The second move must wipe the line of the first; otherwise the picture would fill with a
        // fan of lines.
        QVERIFY(!BlackNear(*window, from.x(), from.y() + 70));
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, from + QPoint(90, 0));
    }

    void lineFromCornerBeforeAnyPress()
    {
        // Before any press on the board the line starts at the picture's corner.
        SendMouse(*window, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(200, 200));
        // (100, 100) is halfway along a line from the corner (0, 0) to the pointer at (200, 200).
        QVERIFY(BlackNear(*window, 100, 100));
        // The event is sent without a matching press, so the release finds no start cell: it must
        // lay nothing and still wipe the line.
        SendMouse(*window, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(200, 200));
        QCOMPARE(ShownGame(*window).Placed(), 0);
        QVERIFY(!BlackNear(*window, 100, 100));
    }

    void staleStartAfterSmallerBoard_data()
    {
        QTest::addColumn<QPoint>("startCell");
        QTest::newRow("last column") << QPoint(10, 2);
        QTest::newRow("last row") << QPoint(2, 9);
        QTest::newRow("corner") << QPoint(10, 9);
    }
    // The start cells exist on the large board but lie outside the 5 x 4 one. A release that
    // trusted the remembered start would lay a domino at a place the new board does not have.
    void staleStartAfterSmallerBoard()
    {
        QFETCH(QPoint, startCell);
        window->sizeGroup->SetItemIndex(5);
        QTest::mousePress(window->boardView, Qt::LeftButton, {}, CellCentre(*window, startCell.x(), startCell.y()));
        QCOMPARE(window->Drag().Col, startCell.x());
        // The button is still held while the keyboard picks the smallest board.
        window->sizeGroup->SetItemIndex(0);
        QCOMPARE(ShownPosition(*window).Cols, 5);
        QTest::mouseMove(window->boardView, QPoint(400, 300));
        // Several ends are tried in turn, as the release must be refused wherever it lands. The
        // loop at the end then checks all 20 cells.
        for (const QPoint end : {QPoint(400, 300), QPoint(1, 1), QPoint(609, 487)})
            SendMouse(*window, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, end);
        QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(ShownGame(*window).Placed(), 0);
        QCOMPARE(window->usedList->Count(), 0);
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 4; ++r)
                QVERIFY(!ShownBoard(*window)[c][r].Occupied);
    }
};

// QTEST_MAIN supplies main with the application object that widgets need. The moc include after it
// is required because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(PlayTest)
#include "test_play.moc"
