// The hint in the window: the button "Tipp" and the key H, the outline, the
// reason frames and the proposed marks over the picture, the cells'
// accessible names and descriptions, Shift+H setting the proposed marks as one
// step, and that a hint by itself changes nothing of the game. The board is
// the 6 x 5 deal of a fixed random source:
//   5 3 4 4 4 5
//   3 3 1 5 1 4
//   2 3 5 5 3 2
//   1 4 2 1 4 2
//   5 2 2 3 1 1

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "GameState.h"
#include "MessageRecorder.h"
#include "WindowFixture.h"
#include "model/Solver.h"
#include "ui/access/Announcer.h"
#include "ui/aids/Hint.h"

namespace {
const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");

QImage Plain(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

std::vector<TCellAt> Sorted(std::vector<TCellAt> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](TCellAt a, TCellAt b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; });
    return cells;
}
} // namespace

class HintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<MessageRecorder> messages;
    std::vector<QPoint> warps;

    QPushButton* Button() { return window->findChild<QPushButton*>(QStringLiteral("hintButton")); }
    const TBoardHint& Hint() { return *HintOf(*window); }
    void PressKey(Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window->boardView, Qt::Key_H, modifiers); }
    int UndoSteps() { return static_cast<int>(ShownGame(*window).UndoSteps()); }
    void Undo() { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); }
    // A right press on the edge between two free cells sets or clears its mark.
    bool ToggleMark(TCellAt a, TCellAt b)
    {
        const bool before = window->Position().EdgeMarks.Has(a, b);
        ToggleMarkByMouse(*window, a, b);
        return window->Position().EdgeMarks.Has(a, b) != before;
    }
    // A press on a covered cell takes its domino off.
    bool TakeOff(TCellAt cell)
    {
        if (!window->Position().IsCovered(cell))
            return false;
        QTest::mouseClick(window->boardView, Qt::LeftButton, {}, CellCentre(*window, cell.Col, cell.Row));
        return !window->Position().IsCovered(cell);
    }

    // The cells whose accessible name says they are hinted, row by row.
    std::vector<TCellAt> NamedHinted()
    {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window->boardView)->tableInterface();
        std::vector<TCellAt> cells;
        for (int r = 1; r <= ShownPosition(*window).Rows; ++r)
            for (int c = 1; c <= ShownPosition(*window).Cols; ++c) {
                const QString name = table->cellAt(r - 1, c - 1)->text(QAccessible::Name);
                if (name.endsWith(QStringLiteral(", Tipp")))
                    cells.push_back({c, r});
                else
                    [&] { QVERIFY2(!name.contains(QStringLiteral("Tipp")), qPrintable(name)); }();
            }
        return cells;
    }
    // The picture as shown, in device pixels, against what the canvas holds.
    QImage Shown() { return Plain(window->boardView->grab().toImage()); }
    QImage CanvasShown()
    {
        const QImage& canvas = window->boardView->Canvas().Image();
        const qreal ratio = canvas.devicePixelRatio();
        return Plain(canvas.copy(0, 0, qRound(window->boardView->width() * ratio), qRound(window->boardView->height() * ratio)));
    }
    // The hidden tiling's first domino that the board does not hold yet.
    TPlacement NextHidden()
    {
        const TPosition position = window->Position();
        for (const TPlacement& p : window->HiddenTiling())
            if (!position.IsCovered(p.Anchor))
                return p;
        return {};
    }
    void Lay(TPlacement p)
    {
        DragCells(*window, p.Anchor.Col, p.Anchor.Row, p.Partner.Col, p.Partner.Row);
        QVERIFY(window->Position().IsCovered(p.Anchor) && window->Position().IsCovered(p.Partner));
    }
    // A domino whose lay leaves a board no covering completes.
    TPlacement DeadEndLay()
    {
        const TPosition position = window->Position();
        for (int c = 1; c <= position.Cols; ++c)
            for (int r = 1; r <= position.Rows; ++r)
                for (const TCellAt partner : {TCellAt{c + 1, r}, TCellAt{c, r + 1}}) {
                    const TCellAt anchor{c, r};
                    if (!position.IsPlayingCell(partner) || position.IsCovered(anchor) || position.IsCovered(partner) ||
                        !position.IsAvailable(position.Number(anchor), position.Number(partner)))
                        continue;
                    TPosition after = position;
                    LayDomino(after, {anchor, partner});
                    if (!IsCompletable(after))
                        return {anchor, partner};
                }
        return {};
    }
    // Follows the hints from the board as it lies, laying each outlined
    // domino, until a hint proposes marks; false when the game ends first.
    bool AdvanceToProposedMarks()
    {
        for (int i = 0; i < 100; ++i) {
            messages->Texts.clear();
            Button()->click();
            if (!Hint().Proposed().empty())
                return true;
            const std::vector<TCellAt> cells = Hint().Hinted();
            if (cells.size() != 2)
                return false;
            DragCells(*window, cells[0].Col, cells[0].Row, cells[1].Col, cells[1].Row);
        }
        return false;
    }
    QAccessibleInterface* CellInterface(TCellAt cell)
    {
        return QAccessible::queryAccessibleInterface(window->boardView)->tableInterface()->cellAt(cell.Row - 1, cell.Col - 1);
    }
    void Start(int size)
    {
        window.reset();
        random = std::make_unique<CountingRandom>(11);
        window = std::make_unique<TMainWindow>(random.get());
        if (size != window->sizeGroup->ItemIndex())
            window->sizeGroup->Button(size)->click();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }

private slots:
    void init()
    {
        messages = std::make_unique<MessageRecorder>();
        warps.clear();
        SetCursorObserver([this](int x, int y) { warps.emplace_back(x, y); });
        Start(1);
    }
    void cleanup()
    {
        SetCursorObserver(nullptr);
        window.reset();
        messages.reset();
    }

    void button()
    {
        QPushButton* hint = Button();
        QVERIFY(hint);
        QCOMPARE(hint->parentWidget(), window->controlPanel);
        QCOMPARE(hint->geometry(), QRect(136, 128, 113, 25));
        QCOMPARE(hint->text(), QStringLiteral("Tipp"));
        QCOMPARE(hint->font(), window->resetButton->font());
        QCOMPARE(hint->palette(), window->resetButton->palette());
        QVERIFY(hint->focusPolicy() & Qt::TabFocus);
        // Tab goes from "Zurücksetzen" to "Tipp" to the difficulty's chosen
        // item, and back.
        window->resetButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->resetButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hint));
        QTest::keyClick(hint, Qt::Key_Tab);
        QWidget* level = window->levelGroup->Button(window->levelGroup->ItemIndex());
        QCOMPARE(QApplication::focusWidget(), level);
        QTest::keyClick(level, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hint));
        // Space on the focused button asks, as a click does.
        QTest::keyClick(hint, Qt::Key_Space);
        QCOMPARE(messages->Texts.size(), 1);
    }

    // The key and the button say the same, for the board as it lies.
    void keyAndButtonAgree_data()
    {
        QTest::addColumn<int>("laid");      // dominoes of the hidden tiling laid first
        QTest::addColumn<bool>("deadEnd");  // then one that leaves no covering
        QTest::addColumn<bool>("solution"); // or "Lösung" instead
        QTest::addColumn<QString>("sentence");
        // 1 - 1 fits only at the right end of the bottom row.
        QTest::newRow("fresh board") << 0 << false << false
                                     << QStringLiteral("Stein 1 - 1 passt nur hier: Einen anderen Platz gibt es für ihn nicht.");
        // 2 - 1 lies in the first column now: the last 1 is left with the 1 beside it.
        QTest::newRow("three laid") << 3 << false << false
                                    << QStringLiteral("Die 1 in Zeile 5, Spalte 6 hat nur noch einen Partner: die 1 links daneben.");
        QTest::newRow("dead end") << 1 << true << false
                                  << QStringLiteral("Sackgasse: Nach den Regeln bleibt für die 2 in Zeile 5, Spalte 3 kein "
                                                    "Partner. Nimm den Stein 3 - 2 wieder weg.");
        QTest::newRow("solution shown") << 0 << false << true << QStringLiteral("Alle Steine liegen.");
    }
    void keyAndButtonAgree()
    {
        QFETCH(int, laid);
        QFETCH(bool, deadEnd);
        QFETCH(bool, solution);
        QFETCH(QString, sentence);
        for (int i = 0; i < laid; ++i)
            Lay(NextHidden());
        if (deadEnd) {
            const TPlacement p = DeadEndLay();
            QCOMPARE(p, (TPlacement{{1, 3}, {2, 3}}));
            Lay(p);
        }
        if (solution)
            window->solutionButton->click();
        messages->Texts.clear();

        PressKey();
        Button()->click();
        QCOMPARE(messages->Texts.size(), 2);
        QCOMPARE(messages->Texts[0], messages->Texts[1]);
        QCOMPARE(messages->Texts[0], sentence);
    }

    void keyModifiers_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("asks");
        QTest::newRow("H") << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+H") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+H") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("Alt+H") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("Meta+H") << Qt::KeyboardModifiers(Qt::MetaModifier) << false;
    }
    void keyModifiers()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, asks);
        PressKey(modifiers);
        QCOMPARE(messages->Texts.size(), asks ? 1 : 0);
        QCOMPARE(Hint().Hinted().empty(), !asks);
    }

    // The outline lies over the picture, round the hinted domino and nowhere
    // else, in black and white only; the canvas keeps every bit.
    void outlineOverPicture()
    {
        const QImage canvasBefore = window->boardView->Canvas().Image().copy();
        QCOMPARE(Shown(), CanvasShown());
        const TPlacement expected{{5, 5}, {6, 5}};
        Button()->click();
        QCOMPARE(Hint().Hinted(), (std::vector<TCellAt>{expected.Anchor, expected.Partner}));
        QVERIFY(Hint().Proof().empty());
        QVERIFY(Hint().Proposed().empty());

        QCOMPARE(window->boardView->Canvas().Image(), canvasBefore);
        const QImage shown = Shown();
        const QImage plain = CanvasShown();
        QCOMPARE(shown.size(), plain.size());
        const qreal ratio = window->boardView->Canvas().Image().devicePixelRatio();
        const int size = window->CellLayout().CellSize;
        const TPoint a = CellOrigin(expected.Anchor, size);
        const TPoint b = CellOrigin(expected.Partner, size);
        const QRect cells = QRect(a.X, a.Y, size, size) | QRect(b.X, b.Y, size, size);
        const auto toDevice = [ratio](const QRect& r) {
            return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                         QPoint(qRound((r.right() + 1) * ratio) - 1, qRound((r.bottom() + 1) * ratio) - 1));
        };
        const QRect outer = toDevice(cells.adjusted(-3, -3, 3, 3));
        // Astride the cells' edge; at the picture's edge it lies just inside.
        const QRect inner = toDevice(cells.adjusted(4, 4, -4, -4));
        int black = 0;
        int white = 0;
        QRect changed;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (pixel == plain.pixel(x, y))
                    continue;
                QVERIFY2(outer.contains(x, y) && !inner.contains(x, y),
                         qPrintable(QStringLiteral("changed pixel outside the outline at %1,%2").arg(x).arg(y)));
                // No blended edge: the outline is sharp.
                QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
                ++(pixel == qRgb(0, 0, 0) ? black : white);
                changed |= QRect(x, y, 1, 1);
            }
        // A frame all round the two cells: on all four sides, and long enough.
        QVERIFY(changed.left() <= inner.left() && changed.right() >= inner.right());
        QVERIFY(changed.top() <= inner.top() && changed.bottom() >= inner.bottom());
        const int perimeter = outer.width() + outer.height();
        QVERIFY2(black >= perimeter && white >= perimeter / 2,
                 qPrintable(QStringLiteral("black %1, white %2").arg(black).arg(white)));
    }

    // Any change of the game takes the outline and the names' mark away.
    void outlineGoes_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change : {"lay hinted", "lay other", "take off", "reset", "solution", "new puzzle", "undo"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void outlineGoes()
    {
        QFETCH(QString, change);
        const TPlacement first = NextHidden();
        Lay(first);
        Button()->click();
        const std::vector<TCellAt> hinted = Hint().Hinted();
        QCOMPARE(hinted.size(), std::size_t(2));
        QCOMPARE(Sorted(NamedHinted()), Sorted(hinted));
        QVERIFY(Shown() != CanvasShown());

        if (change == "lay hinted")
            DragCells(*window, hinted[0].Col, hinted[0].Row, hinted[1].Col, hinted[1].Row);
        else if (change == "lay other") {
            const TPlacement p = NextHidden();
            QVERIFY(!Hint().IsHinted(p.Anchor) || !Hint().IsHinted(p.Partner));
            Lay(p);
        } else if (change == "take off")
            QVERIFY(TakeOff(first.Anchor));
        else if (change == "reset")
            window->resetButton->click();
        else if (change == "solution")
            window->solutionButton->click();
        else if (change == "new puzzle")
            window->newPuzzleButton->click();
        else if (change == "undo")
            Undo();

        QVERIFY(Hint().Hinted().empty());
        QVERIFY(NamedHinted().empty());
        QCOMPARE(Shown(), CanvasShown());
    }

    // Exactly the outlined cells say ", Tipp" at the end of their names.
    void namesEndWithTipp_data()
    {
        QTest::addColumn<bool>("deadEnd");
        QTest::newRow("domino to lay") << false;
        QTest::newRow("domino to take off") << true;
    }
    void namesEndWithTipp()
    {
        QFETCH(bool, deadEnd);
        QVERIFY(NamedHinted().empty());
        TPlacement expected = NextHidden();
        if (deadEnd) {
            expected = DeadEndLay();
            Lay(expected);
        } else
            expected = {{5, 5}, {6, 5}};
        // Marks and the hint together: the hint's word comes last.
        QTest::keyClick(window->boardView, Qt::Key(Qt::Key_0 + ShownBoard(*window)[expected.Anchor.Col][expected.Anchor.Row].Value));
        PressKey();
        QCOMPARE(Sorted(NamedHinted()), Sorted({expected.Anchor, expected.Partner}));
    }

    // A hint is no step of the game: nothing of it changes, nothing is
    // recorded for undo, no random number is drawn and the pointer stays.
    void nothingElseChanges_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("deadEnd");
        QTest::newRow("button") << false << false;
        QTest::newRow("key") << true << false;
        QTest::newRow("button, dead end") << false << true;
    }
    void nothingElseChanges()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, deadEnd);
        Lay(NextHidden());
        if (deadEnd)
            Lay(DeadEndLay());
        const GameState before = StateOf(*window);
        const int steps = UndoSteps();
        const int draws = random->Draws();
        const int current = window->availableList->currentRow();
        warps.clear();
        for (int i = 0; i < 2; ++i)
            byKey ? PressKey() : Button()->click();
        QCOMPARE(messages->Texts.size(), 2);
        // Only the hinted cells' spoken names tell of it.
        const std::vector<TCellAt> hinted = NamedHinted();
        QCOMPARE(hinted.size(), std::size_t(2));
        GameState expected = before;
        for (const TCellAt cell : hinted)
            expected.Cells[static_cast<std::size_t>((cell.Row - 1) * ShownPosition(*window).Cols + cell.Col - 1)].Name +=
                QStringLiteral(", Tipp");
        QCOMPARE(StateOf(*window), expected);
        QCOMPARE(UndoSteps(), steps);
        QCOMPARE(random->Draws(), draws);
        QCOMPARE(window->availableList->currentRow(), current);
        QVERIFY(warps.empty());
        // Undo takes back the last lay, not the hint.
        Undo();
        QCOMPARE(window->Position().Laid.size(), std::size_t(deadEnd ? 1 : 0));
    }

    // Doing what the hint says finishes a 5 x 4 game: laying the outlined
    // domino, or setting the proposed marks by Shift+H.
    void wholeGameByHints()
    {
        Start(0);
        QCOMPARE(ShownPosition(*window).Cols, 5);
        const std::size_t dominoes = ShownGame(*window).Set().size();
        int byMarks = 0;
        for (int i = 0; window->Position().Laid.size() < dominoes; ++i) {
            QVERIFY(i < 100);
            messages->Texts.clear();
            Button()->click();
            QCOMPARE(messages->Texts.size(), 1);
            QVERIFY2(!messages->Texts[0].startsWith(QStringLiteral("Sackgasse")), qPrintable(messages->Texts[0]));
            const std::size_t laid = window->Position().Laid.size();
            if (!Hint().Proposed().empty()) {
                const int marks = window->Position().EdgeMarks.Count();
                const int proposed = int(Hint().Proposed().size());
                QTest::keyClick(window->boardView, Qt::Key_H, Qt::ShiftModifier);
                QCOMPARE(window->Position().EdgeMarks.Count(), marks + proposed);
                ++byMarks;
                continue;
            }
            const std::vector<TCellAt> cells = NamedHinted();
            QCOMPARE(cells.size(), std::size_t(2));
            DragCells(*window, cells[0].Col, cells[0].Row, cells[1].Col, cells[1].Row);
            QCOMPARE(window->Position().Laid.size(), laid + 1);
        }
        QVERIFY(byMarks > 0);
        QCOMPARE(messages->Texts.size(), 2);
        QCOMPARE(messages->Texts[1], Congratulation);
        messages->Texts.clear();
        PressKey();
        QCOMPARE(messages->Texts, QStringList{QStringLiteral("Alle Steine liegen.")});
        QVERIFY(Hint().Hinted().empty());
    }

    // After the 1 - 1 is laid, every place of 3 - 3 covers the 3 in the
    // second row's second column: its 3 - 1 to the right goes. The reason
    // cells are framed and end their names with ", Grund", the mark is
    // proposed in the description of both its cells; all of it over the
    // picture, black beside white, the canvas untouched.
    void proposedMarksAndReason()
    {
        Lay({{5, 5}, {6, 5}});
        const QImage canvasBefore = window->boardView->Canvas().Image().copy();
        const QImage plain = CanvasShown();
        Button()->click();
        QCOMPARE(messages->Texts.back(), QStringLiteral("Jeder Platz von Stein 3 - 3 deckt die 3 in Zeile 2, Spalte 2; "
                                                        "also liegt dort kein anderer Stein."));
        QVERIFY(Hint().Hinted().empty());
        QCOMPARE(Hint().Proof(), (std::vector<TCellAt>{{2, 1}, {1, 2}, {2, 2}, {2, 3}}));
        QCOMPARE(Hint().Proposed(), (std::vector<TPlacement>{{{2, 2}, {3, 2}}}));
        QVERIFY(!window->Position().EdgeMarks.Any());

        for (int r = 1; r <= ShownPosition(*window).Rows; ++r)
            for (int c = 1; c <= ShownPosition(*window).Cols; ++c) {
                QAccessibleInterface* cell = CellInterface({c, r});
                const bool proof = Hint().IsProof({c, r});
                QCOMPARE(cell->text(QAccessible::Name).endsWith(QStringLiteral(", Grund")), proof);
                QVERIFY(!cell->text(QAccessible::Name).contains(QStringLiteral("Tipp")));
            }
        QCOMPARE(CellInterface({2, 2})->text(QAccessible::Name), QStringLiteral("3, frei, Grund"));
        QCOMPARE(CellInterface({2, 2})->text(QAccessible::Description), QStringLiteral("Trennstrich vorgeschlagen nach rechts"));
        QCOMPARE(CellInterface({3, 2})->text(QAccessible::Name), QStringLiteral("1, frei"));
        QCOMPARE(CellInterface({3, 2})->text(QAccessible::Description), QStringLiteral("Trennstrich vorgeschlagen nach links"));
        QCOMPARE(CellInterface({2, 1})->text(QAccessible::Description), QString());

        // Over the picture only: the frames inside the four reason cells, the
        // dashes astride the edge between (2, 2) and (3, 2).
        QCOMPARE(window->boardView->Canvas().Image(), canvasBefore);
        const QImage shown = Shown();
        const qreal ratio = window->boardView->Canvas().Image().devicePixelRatio();
        const int size = window->CellLayout().CellSize;
        const auto cellRect = [size](TCellAt cell) {
            const TPoint o = CellOrigin(cell, size);
            return QRect(o.X, o.Y, size, size);
        };
        QRect edge = cellRect({2, 2}) | cellRect({3, 2});
        edge = QRect(cellRect({3, 2}).left() - 4, edge.top(), 8, edge.height());
        int changedInProof = 0;
        int changedOnEdge = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (pixel == plain.pixel(x, y))
                    continue;
                QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
                const QPoint at(int(x / ratio), int(y / ratio));
                if (edge.contains(at)) {
                    ++changedOnEdge;
                    continue;
                }
                bool inRing = false;
                for (const TCellAt cell : Hint().Proof()) {
                    const QRect r = cellRect(cell);
                    inRing = inRing || (r.adjusted(6, 6, -6, -6).contains(at) && !r.adjusted(8, 8, -8, -8).contains(at));
                }
                QVERIFY2(inRing, qPrintable(QStringLiteral("changed pixel at %1,%2").arg(x).arg(y)));
                ++changedInProof;
            }
        // Four dotted frames all round, and a broken bar: dashes with gaps.
        QVERIFY2(changedInProof >= 4 * 4 * (size - 16), qPrintable(QString::number(changedInProof)));
        QVERIFY(changedOnEdge > 0);
        int runs = 0;
        for (int y = int(edge.top() * ratio), inside = 0; y < int((edge.bottom() + 1) * ratio); ++y) {
            const int x = int(cellRect({3, 2}).left() * ratio);
            const bool dark = shown.pixel(x, y) == qRgb(0, 0, 0);
            runs += dark && !inside;
            inside = dark;
        }
        QCOMPARE(runs, 4);
    }

    // Shift+H sets the proposed marks as one step: one undo takes them all
    // back, and the announcer says what was set.
    void shiftHSetsProposedMarks_data()
    {
        QTest::addColumn<bool>("hintShowing");
        QTest::newRow("the hint showing") << true;
        QTest::newRow("a fresh hint") << false;
    }
    void shiftHSetsProposedMarks()
    {
        QFETCH(bool, hintShowing);
        TAnnouncer* announcer = window->findChild<TAnnouncer*>();
        QVERIFY(announcer);
        Lay({{5, 5}, {6, 5}});
        QVERIFY(ToggleMark({4, 1}, {4, 2}));
        QVERIFY(ToggleMark({2, 2}, {3, 2}));
        const int steps = UndoSteps();
        messages->Texts.clear();
        if (hintShowing) {
            Button()->click();
            QCOMPARE(messages->Texts, QStringList{QStringLiteral("Jeder Platz von Stein 5 - 5 deckt die 5 in Zeile 3, Spalte "
                                                                 "4; also liegt dort kein anderer Stein.")});
            QCOMPARE(Hint().Proof(), (std::vector<TCellAt>{{4, 2}, {3, 3}, {4, 3}}));
            QCOMPARE(Hint().Proposed(), (std::vector<TPlacement>{{{4, 3}, {5, 3}}, {{4, 3}, {4, 4}}}));
            QCOMPARE(CellInterface({4, 3})->text(QAccessible::Description),
                     QStringLiteral("Trennstrich vorgeschlagen nach rechts, Trennstrich vorgeschlagen nach unten"));
            QCOMPARE(CellInterface({4, 4})->text(QAccessible::Description), QStringLiteral("Trennstrich vorgeschlagen nach oben"));
        }
        QTest::keyClick(window->boardView, Qt::Key_H, Qt::ShiftModifier);
        // A fresh hint that proposes marks sets them without a box.
        QCOMPARE(messages->Texts.size(), hintShowing ? 1 : 0);
        const TEdgeMarks marks = window->Position().EdgeMarks;
        QCOMPARE(marks.Count(), 4);
        QVERIFY(marks.Has({4, 3}, {5, 3}) && marks.Has({4, 3}, {4, 4}));
        QCOMPARE(UndoSteps(), steps + 1);
        QCOMPARE(announcer->Last(), QStringLiteral("2 vorgeschlagene Trennstriche gesetzt."));
        QVERIFY(Hint().Proposed().empty());
        QVERIFY(Hint().Proof().empty());
        QCOMPARE(CellInterface({4, 3})->text(QAccessible::Description),
                 QStringLiteral("kein Stein nach rechts, kein Stein nach unten"));

        Undo();
        QCOMPARE(window->Position().EdgeMarks.Count(), 2);
        QVERIFY(!window->Position().EdgeMarks.Has({4, 3}, {5, 3}));
        QVERIFY(!window->Position().EdgeMarks.Has({4, 3}, {4, 4}));
        QCOMPARE(window->Position().Laid.size(), std::size_t(1));
    }

    // Set one by one, the proposed marks go one by one; taking away a mark
    // of the player's takes the whole hint away.
    void proposedMarksOneByOne()
    {
        Lay({{5, 5}, {6, 5}});
        QVERIFY(ToggleMark({4, 1}, {4, 2}));
        QVERIFY(ToggleMark({2, 2}, {3, 2}));
        Button()->click();
        QCOMPARE(Hint().Proposed().size(), std::size_t(2));
        QVERIFY(ToggleMark({4, 3}, {4, 4}));
        QCOMPARE(Hint().Proposed(), (std::vector<TPlacement>{{{4, 3}, {5, 3}}}));
        QCOMPARE(Hint().Proof().size(), std::size_t(3));
        QCOMPARE(CellInterface({4, 2})->text(QAccessible::Name), QStringLiteral("5, frei, Grund"));
        QVERIFY(ToggleMark({4, 1}, {4, 2}));
        QVERIFY(Hint().Proposed().empty());
        QVERIFY(Hint().Proof().empty());
        QCOMPARE(CellInterface({4, 2})->text(QAccessible::Name), QStringLiteral("5, frei"));
        QCOMPARE(CellInterface({4, 3})->text(QAccessible::Description), QStringLiteral("kein Stein nach unten"));
    }

    // A lay that leaves no covering is a dead end at the next hint, which
    // outlines that domino to take off again; taking it off lets play go on.
    void wrongLayIsDeadEnd()
    {
        Start(0);
        Lay(NextHidden());
        const TPlacement wrong = DeadEndLay();
        QVERIFY(wrong.Anchor.Col > 0);
        DragCells(*window, wrong.Anchor.Col, wrong.Anchor.Row, wrong.Partner.Col, wrong.Partner.Row);
        QVERIFY(window->Position().IsCovered(wrong.Anchor));
        messages->Texts.clear();
        Button()->click();
        QCOMPARE(messages->Texts.size(), 1);
        QVERIFY2(messages->Texts[0].startsWith(QStringLiteral("Sackgasse")), qPrintable(messages->Texts[0]));
        QVERIFY2(messages->Texts[0].endsWith(QStringLiteral("wieder weg.")), qPrintable(messages->Texts[0]));
        QCOMPARE(Sorted(NamedHinted()), Sorted({wrong.Anchor, wrong.Partner}));
        QVERIFY(TakeOff(wrong.Anchor));
        messages->Texts.clear();
        Button()->click();
        QVERIFY(!messages->Texts[0].startsWith(QStringLiteral("Sackgasse")));
    }
};

QTEST_MAIN(HintTest)
#include "test_hint.moc"
