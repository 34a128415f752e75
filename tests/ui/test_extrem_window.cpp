// "Extrem" in the window: its item greyed with its tooltip where the
// generator does not make it, and never dealt there; the rating label of a
// puzzle only "Extrem" finishes; and a whole game of such a puzzle by the
// hints alone, as a player plays it: each outlined domino laid by a drag,
// each proposed mark set by Shift+H, every hinted domino in the one covering
// the tests' own search finds, every chain's cells numbered over the picture
// (the canvas untouched) and its box saying every step.

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "MessageRecorder.h"
#include "WindowFixture.h"
#include "model/Generate.h"
#include "ui/aids/Difficulty.h"
#include "ui/aids/Hint.h"

namespace {
// The issue's puzzle that only "Extrem" finishes, one generated at "Sehr
// schwer", and one with several coverings.
const QString ExtremCode =
    QStringLiteral("10x9:993885831664376484528962221793173283549859841197775662379653541158424427928667415765211339");
const QString SehrSchwerCode =
    QStringLiteral("10x9:624573865873584196362221678864515584949197773384417663651981193399422816479973552223417852");
const QString SeveralCode = QStringLiteral("5x4:33434122241424321113");

constexpr int ExtremItem = 5;
} // namespace

class ExtremWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<MessageRecorder> messages;

    QRadioButton* Level(int item) const { return window->levelGroup->Button(item); }
    const TBoardHint& Hint() { return *HintOf(*window); }
    void Play(const QString& code)
    {
        QGuiApplication::clipboard()->setText(code);
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    }
    int CoveringsUpToTwo()
    {
        int found = 0;
        ForEachCovering(ShownValues(*window), ShownPosition(*window).Cols, ShownPosition(*window).Rows, [&found](const Covering&) { return ++found >= 2; });
        return found;
    }

private slots:
    void init()
    {
        messages = std::make_unique<MessageRecorder>();
        random = std::make_unique<CountingRandom>(7);
        window = std::make_unique<TMainWindow>(random.get());
        window->SetDealBudget(TDealBudget{});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    void cleanup()
    {
        window.reset();
        messages.reset();
    }

    // The sixth item, below "Sehr schwer"; greyed exactly at the sizes the
    // generator does not make it, with a tooltip naming the size, which a
    // screen reader reads as its description; every other item always enabled.
    void itemPerSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size = 0; size < 6; ++size)
            QTest::addRow("%d x %d", size + 5, size + 4) << size;
    }
    void itemPerSize()
    {
        QFETCH(int, size);
        window->sizeGroup->Button(size)->click();
        QCOMPARE(ShownPosition(*window).Rows, size + 4);
        QCOMPARE(window->levelGroup->ItemCount(), 6);
        QCOMPARE(Level(ExtremItem)->text(), QStringLiteral("Extrem"));
        QCOMPARE(Level(ExtremItem)->x(), Level(4)->x());
        QVERIFY(Level(ExtremItem)->y() > Level(4)->y());
        QVERIFY(window->levelGroup->rect().contains(Level(ExtremItem)->geometry()));
        const bool made = IsMadeAtSize(TLevel::Extrem, size + 4);
        // 10 x 9 has it at least.
        QVERIFY(made || size != 5);
        QCOMPARE(Level(ExtremItem)->isEnabled(), made);
        const QString tip = made ? QString()
                                 : QStringLiteral("Bei %1 x %2 kann das Spiel noch keine Puzzles dieser Stufe erzeugen.")
                                       .arg(size + 5)
                                       .arg(size + 4);
        QCOMPARE(Level(ExtremItem)->toolTip(), tip);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(Level(ExtremItem));
        QVERIFY(item);
        QCOMPARE(item->state().disabled, !made);
        for (int i = 0; i < ExtremItem; ++i) {
            QVERIFY(Level(i)->isEnabled());
            QVERIFY(Level(i)->toolTip().isEmpty());
        }
        // A click on a greyed item deals nothing.
        if (!made) {
            const auto board = ShownValues(*window);
            QTest::mouseClick(Level(ExtremItem), Qt::LeftButton);
            QVERIFY(window->levelGroup->ItemIndex() != ExtremItem);
            QCOMPARE(ShownValues(*window), board);
        }
    }

    // Chosen at 10 x 9, it deals one with one covering (by the tests' own
    // count), rated "Extrem", under the busy cursor; a change to a size that
    // has none deals "Sehr schwer" there and shows that item, and the way
    // back to 10 x 9 stays at "Sehr schwer", as chosen.
    void chosenThenSmaller()
    {
        window->sizeGroup->Button(5)->click();
        if (!IsMadeAtSize(TLevel::Extrem, 8))
            QVERIFY(!Level(ExtremItem)->isEnabled() || ShownPosition(*window).Rows == 9);
        Level(ExtremItem)->click();
        QCOMPARE(window->levelGroup->ItemIndex(), ExtremItem);
        QCOMPARE(CoveringsUpToTwo(), 1);
        QCOMPARE(window->ratingLabel->text(), QStringLiteral("Extrem"));
        QVERIFY(!QGuiApplication::overrideCursor());
        int smaller = -1;
        for (int size = 4; size >= 0 && smaller < 0; --size)
            if (!IsMadeAtSize(TLevel::Extrem, size + 4))
                smaller = size;
        if (smaller < 0)
            QSKIP("every size makes \"Extrem\"");
        window->sizeGroup->Button(smaller)->click();
        QCOMPARE(ShownPosition(*window).Rows, smaller + 4);
        QCOMPARE(window->levelGroup->ItemIndex(), 4);
        QVERIFY(!Level(ExtremItem)->isEnabled());
        QCOMPARE(window->ratingLabel->text(), QStringLiteral("Sehr schwer"));
        QCOMPARE(CoveringsUpToTwo(), 1);
    }

    // "Dieses Puzzle:" of a code's puzzle: "Extrem" for the one only that
    // level finishes, as for every level; "mehrere Lösungen" by the count;
    // "eine Lösung" stays the words for one covering no level finishes.
    void ratingLabel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("Extrem") << ExtremCode << "Extrem";
        QTest::newRow("Sehr schwer") << SehrSchwerCode << "Sehr schwer";
        QTest::newRow("several") << SeveralCode << "mehrere Lösungen";
    }
    void ratingLabel()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        Play(code);
        QCOMPARE(window->PuzzleCode(), code.toStdString());
        QCOMPARE(window->ratingLabel->text(), label);
        QCOMPARE(window->ratingLabel->accessibleDescription(), label);
        QCOMPARE(CoveringsUpToTwo() == 2, label == QStringLiteral("mehrere Lösungen"));
        QCOMPARE(RatingText({1, TLevel::None}), QStringLiteral("eine Lösung"));
        QCOMPARE(RatingText({1, TLevel::Extrem}), QStringLiteral("Extrem"));
    }

    void wholeGameByHints()
    {
        Play(ExtremCode);
        QCOMPARE(window->ratingLabel->text(), QStringLiteral("Extrem"));
        Covering covering;
        int coverings = 0;
        ForEachCovering(ShownValues(*window), ShownPosition(*window).Cols, ShownPosition(*window).Rows, [&](const Covering& found) {
            covering = found;
            return ++coverings >= 2;
        });
        QCOMPARE(coverings, 1);
        const auto inCovering = [&covering](TCellAt a, TCellAt b) {
            for (const Placement& p : covering)
                if ((TCellAt{p.c1, p.r1} == a && TCellAt{p.c2, p.r2} == b) || (TCellAt{p.c1, p.r1} == b && TCellAt{p.c2, p.r2} == a))
                    return true;
            return false;
        };
        auto* button = window->findChild<QPushButton*>(QStringLiteral("hintButton"));
        QVERIFY(button);
        const std::size_t dominoes = ShownGame(*window).Set().size();
        int chains = 0;
        for (int i = 0; window->Position().Laid.size() < dominoes; ++i) {
            QVERIFY(i < 400);
            messages->Texts.clear();
            button->click();
            QCOMPARE(messages->Texts.size(), 1);
            const QString said = messages->Texts[0];
            QVERIFY2(!said.startsWith(QStringLiteral("Sackgasse")) && !said.startsWith(QStringLiteral("Hier hilft nur")),
                     qPrintable(said));
            if (!Hint().Proposed().empty()) {
                for (const TPlacement& mark : Hint().Proposed())
                    QVERIFY2(!inCovering(mark.Anchor, mark.Partner), qPrintable(said));
                if (!Hint().Numbered().empty()) {
                    ++chains;
                    // One numbered sentence a step, from 1 up, ending in the
                    // assumed domino ruled out; every number on the board is
                    // one of a sentence, and the canvas holds none of them.
                    const QStringList lines = said.split(QLatin1Char('\n'));
                    for (int n = 0; n < lines.size(); ++n)
                        QVERIFY2(lines[n].trimmed().startsWith(QStringLiteral("%1. ").arg(n + 1)), qPrintable(said));
                    QVERIFY2(lines.front().startsWith(QStringLiteral("1. Angenommen, Stein ")), qPrintable(said));
                    QVERIFY2(lines.back().endsWith(QStringLiteral("hier nicht.")), qPrintable(said));
                    QVERIFY2(said.contains(QStringLiteral("Läge dann noch Stein")), qPrintable(said));
                    // Every number on the board is the first sentence that names its cell.
                    for (const TNumberedCell& cell : Hint().Numbered()) {
                        const int number = cell.Numbers.toInt();
                        QVERIFY(number >= 1 && number <= lines.size());
                        const QString named = QStringLiteral("Zeile %1, Spalte %2").arg(cell.Cell.Row).arg(cell.Cell.Col);
                        QVERIFY2(lines[number - 1].contains(QStringLiteral("Zeile %1").arg(cell.Cell.Row)) ||
                                     lines[number - 1].contains(QStringLiteral("Spalte %1").arg(cell.Cell.Col)) ||
                                     lines[number - 1].contains(QStringLiteral("kein Platz")),
                                 qPrintable(named + QStringLiteral(" in ") + lines[number - 1]));
                    }
                    const QImage canvas = window->boardView->Canvas().Image().copy();
                    const QImage shown = window->boardView->grab().toImage();
                    QVERIFY(canvas == window->boardView->Canvas().Image());
                    const TNumberedCell& first = Hint().Numbered().front();
                    const QPoint corner = CellCentre(*window, first.Cell.Col, first.Cell.Row) -
                                          QPoint(window->CellLayout().CellSize / 2 - 3, window->CellLayout().CellSize / 2 - 3);
                    QCOMPARE(QColor(shown.pixel(corner)), QColor(Qt::black));
                    // For a look at it: the window as it shows the chain, and its words.
                    if (const QString shot = qEnvironmentVariable("QUORVANE_CHAIN_SHOT"); !shot.isEmpty() && chains == 1) {
                        window->grab().save(shot);
                        QFile words(shot + QStringLiteral(".txt"));
                        QVERIFY(words.open(QIODevice::WriteOnly) && words.write(said.toUtf8()) > 0);
                    }
                }
                const int marks = window->Position().EdgeMarks.Count();
                const int proposed = int(Hint().Proposed().size());
                QTest::keyClick(window->boardView, Qt::Key_H, Qt::ShiftModifier);
                QCOMPARE(window->Position().EdgeMarks.Count(), marks + proposed);
                QVERIFY(Hint().Numbered().empty());
                continue;
            }
            const std::vector<TCellAt> cells = Hint().Hinted();
            QCOMPARE(cells.size(), std::size_t(2));
            QVERIFY2(inCovering(cells[0], cells[1]), qPrintable(said));
            const std::size_t laid = window->Position().Laid.size();
            DragCells(*window, cells[0].Col, cells[0].Row, cells[1].Col, cells[1].Row);
            QCOMPARE(window->Position().Laid.size(), laid + 1);
        }
        QVERIFY(chains > 0);
    }
};

QTEST_MAIN(ExtremWindowTest)
#include "test_extrem_window.moc"
