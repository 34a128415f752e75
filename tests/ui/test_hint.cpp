// The hint in the window: the button "Tipp" and the key H, the outline over
// the picture, the cells' accessible names, and that a hint changes nothing
// of the game.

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
#include "ui/window/GameHistory.h"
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
    std::unique_ptr<Tdomi> window;
    std::unique_ptr<TdomiProbe> probe;
    std::unique_ptr<MessageRecorder> messages;
    std::vector<QPoint> warps;

    QPushButton* Button() { return window->findChild<QPushButton*>(QStringLiteral("HintBtn")); }
    const TBoardHint& Hint() { return *HintOf(*window); }
    void PressKey(Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window->Image1, Qt::Key_H, modifiers); }
    int UndoSteps() { return static_cast<int>(window->findChild<TGameHistory*>()->Steps().UndoSteps()); }

    // The cells whose accessible name says they are hinted, row by row.
    std::vector<TCellAt> NamedHinted()
    {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window->Image1)->tableInterface();
        std::vector<TCellAt> cells;
        for (int r = 1; r <= probe->Rows(); ++r)
            for (int c = 1; c <= probe->Cols(); ++c) {
                const QString name = table->cellAt(r - 1, c - 1)->text(QAccessible::Name);
                if (name.endsWith(QStringLiteral(", Tipp")))
                    cells.push_back({c, r});
                else
                    [&] { QVERIFY2(!name.contains(QStringLiteral("Tipp")), qPrintable(name)); }();
            }
        return cells;
    }
    // The picture as shown, in device pixels, against what the canvas holds.
    QImage Shown() { return Plain(window->Image1->grab().toImage()); }
    QImage CanvasShown()
    {
        const QImage& canvas = window->Image1->Canvas().Image();
        const qreal ratio = canvas.devicePixelRatio();
        return Plain(canvas.copy(0, 0, qRound(window->Image1->width() * ratio), qRound(window->Image1->height() * ratio)));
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
    void Lay(TPlacement p) { QVERIFY(window->LayDomino(p.Anchor.Col, p.Anchor.Row, p.Partner.Col, p.Partner.Row)); }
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
    void Start(int size)
    {
        probe.reset();
        window.reset();
        random = std::make_unique<CountingRandom>(11);
        window = std::make_unique<Tdomi>(random.get());
        probe = std::make_unique<TdomiProbe>(*window);
        if (size != window->SizeGrp->ItemIndex())
            window->SizeGrp->Button(size)->click();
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
        probe.reset();
        window.reset();
        messages.reset();
    }

    void button()
    {
        QPushButton* hint = Button();
        QVERIFY(hint);
        QCOMPARE(hint->parentWidget(), window->Panel1);
        QCOMPARE(hint->geometry(), QRect(136, 128, 113, 25));
        QCOMPARE(hint->text(), QStringLiteral("Tipp"));
        QCOMPARE(hint->font(), window->RestartBtn->font());
        QCOMPARE(hint->palette(), window->RestartBtn->palette());
        QVERIFY(hint->focusPolicy() & Qt::TabFocus);
        // Tab goes from "Zurücksetzen" to "Tipp" to the available list, and back.
        window->RestartBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->RestartBtn, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hint));
        QTest::keyClick(hint, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->AvailListBox));
        QTest::keyClick(window->AvailListBox, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hint));
        // Space on the focused button asks, as a click does.
        QTest::keyClick(hint, Qt::Key_Space);
        QCOMPARE(messages->Texts.size(), 1);
    }

    // The key and the button say the same, and it is the solver's answer for
    // the board as it lies, with the laid dominoes most recent first.
    void keyAndButtonAgree_data()
    {
        QTest::addColumn<int>("laid");      // dominoes of the hidden tiling laid first
        QTest::addColumn<bool>("deadEnd");  // then one that leaves no covering
        QTest::addColumn<bool>("solution"); // or "Lösung" instead
        QTest::newRow("fresh board") << 0 << false << false;
        QTest::newRow("three laid") << 3 << false << false;
        QTest::newRow("dead end") << 1 << true << false;
        QTest::newRow("solution shown") << 0 << false << true;
    }
    void keyAndButtonAgree()
    {
        QFETCH(int, laid);
        QFETCH(bool, deadEnd);
        QFETCH(bool, solution);
        THintContext context{window->HiddenTiling(), {}};
        for (int i = 0; i < laid; ++i) {
            const TPlacement p = NextHidden();
            Lay(p);
            context.RecentFirst.insert(context.RecentFirst.begin(), p.Anchor);
        }
        if (deadEnd) {
            const TPlacement p = DeadEndLay();
            QVERIFY(p.Anchor.Col > 0);
            Lay(p);
            context.RecentFirst.insert(context.RecentFirst.begin(), p.Anchor);
        }
        if (solution)
            window->SolutionBtn->click();
        messages->Texts.clear();

        PressKey();
        Button()->click();
        QCOMPARE(messages->Texts.size(), 2);
        QCOMPARE(messages->Texts[0], messages->Texts[1]);
        if (solution)
            QCOMPARE(messages->Texts[0], QStringLiteral("Alle Steine liegen."));
        else
            QCOMPARE(messages->Texts[0], QString::fromStdString(FindHint(window->Position(), context).Sentence));
        QCOMPARE(messages->Texts[0].startsWith(QStringLiteral("Sackgasse")), deadEnd);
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
        const QImage canvasBefore = window->Image1->Canvas().Image().copy();
        QCOMPARE(Shown(), CanvasShown());
        const THint expected = FindHint(window->Position(), {window->HiddenTiling(), {}});
        QVERIFY(expected.HasDomino);
        Button()->click();
        QCOMPARE(Sorted(Hint().Hinted()), Sorted({expected.Domino.Anchor, expected.Domino.Partner}));

        QCOMPARE(window->Image1->Canvas().Image(), canvasBefore);
        const QImage shown = Shown();
        const QImage plain = CanvasShown();
        QCOMPARE(shown.size(), plain.size());
        const qreal ratio = window->Image1->Canvas().Image().devicePixelRatio();
        const int size = probe->CellSize();
        const TPoint a = CellOrigin(expected.Domino.Anchor, size);
        const TPoint b = CellOrigin(expected.Domino.Partner, size);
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
            DragCells(*window, *probe, hinted[0].Col, hinted[0].Row, hinted[1].Col, hinted[1].Row);
        else if (change == "lay other") {
            const TPlacement p = NextHidden();
            QVERIFY(!Hint().IsHinted(p.Anchor) || !Hint().IsHinted(p.Partner));
            Lay(p);
        } else if (change == "take off")
            QVERIFY(window->TakeOff(first.Anchor.Col, first.Anchor.Row));
        else if (change == "reset")
            window->RestartBtn->click();
        else if (change == "solution")
            window->SolutionBtn->click();
        else if (change == "new puzzle")
            window->CreateBtn->click();
        else if (change == "undo")
            window->findChild<TGameHistory*>()->Undo();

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
            expected = FindHint(window->Position(), {window->HiddenTiling(), {}}).Domino;
        // Marks and the hint together: the hint's word comes last.
        QTest::keyClick(window->Image1, Qt::Key(Qt::Key_0 + probe->Board()[expected.Anchor.Col][expected.Anchor.Row].Value));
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
        const int current = window->AvailListBox->currentRow();
        warps.clear();
        for (int i = 0; i < 2; ++i)
            byKey ? PressKey() : Button()->click();
        QCOMPARE(messages->Texts.size(), 2);
        // Only the hinted cells' spoken names tell of it.
        const std::vector<TCellAt> hinted = NamedHinted();
        QCOMPARE(hinted.size(), std::size_t(2));
        GameState expected = before;
        for (const TCellAt cell : hinted)
            expected.Cells[static_cast<std::size_t>((cell.Row - 1) * probe->Cols() + cell.Col - 1)].Name +=
                QStringLiteral(", Tipp");
        QCOMPARE(StateOf(*window), expected);
        QCOMPARE(UndoSteps(), steps);
        QCOMPARE(random->Draws(), draws);
        QCOMPARE(window->AvailListBox->currentRow(), current);
        QVERIFY(warps.empty());
        // Undo takes back the last lay, not the hint.
        window->findChild<TGameHistory*>()->Undo();
        QCOMPARE(window->Position().Laid.size(), std::size_t(deadEnd ? 1 : 0));
    }

    // Pressing "Tipp" and laying what it outlines finishes a 5 x 4 game.
    void wholeGameByHints()
    {
        Start(0);
        QCOMPARE(probe->Cols(), 5);
        const std::size_t dominoes = probe->Dominoes().size();
        for (std::size_t i = 0; i < dominoes; ++i) {
            messages->Texts.clear();
            Button()->click();
            QCOMPARE(messages->Texts.size(), 1);
            QVERIFY2(!messages->Texts[0].startsWith(QStringLiteral("Sackgasse")), qPrintable(messages->Texts[0]));
            const std::vector<TCellAt> cells = NamedHinted();
            QCOMPARE(cells.size(), std::size_t(2));
            DragCells(*window, *probe, cells[0].Col, cells[0].Row, cells[1].Col, cells[1].Row);
            QCOMPARE(window->Position().Laid.size(), i + 1);
        }
        QCOMPARE(messages->Texts.size(), 2);
        QCOMPARE(messages->Texts[1], Congratulation);
        messages->Texts.clear();
        PressKey();
        QCOMPARE(messages->Texts, QStringList{QStringLiteral("Alle Steine liegen.")});
        QVERIFY(Hint().Hinted().empty());
    }

    // A lay that leaves no covering is a dead end at the next hint, which
    // outlines that domino to take off again; taking it off lets play go on.
    void wrongLayIsDeadEnd()
    {
        Start(0);
        Lay(NextHidden());
        const TPlacement wrong = DeadEndLay();
        QVERIFY(wrong.Anchor.Col > 0);
        DragCells(*window, *probe, wrong.Anchor.Col, wrong.Anchor.Row, wrong.Partner.Col, wrong.Partner.Row);
        QVERIFY(window->Position().IsCovered(wrong.Anchor));
        messages->Texts.clear();
        Button()->click();
        QCOMPARE(messages->Texts.size(), 1);
        QVERIFY2(messages->Texts[0].startsWith(QStringLiteral("Sackgasse")), qPrintable(messages->Texts[0]));
        QVERIFY2(messages->Texts[0].endsWith(QStringLiteral("wieder weg.")), qPrintable(messages->Texts[0]));
        QCOMPARE(Sorted(NamedHinted()), Sorted({wrong.Anchor, wrong.Partner}));
        QVERIFY(window->TakeOff(wrong.Anchor.Col, wrong.Anchor.Row));
        messages->Texts.clear();
        Button()->click();
        QVERIFY(!messages->Texts[0].startsWith(QStringLiteral("Sackgasse")));
    }
};

QTEST_MAIN(HintTest)
#include "test_hint.moc"
