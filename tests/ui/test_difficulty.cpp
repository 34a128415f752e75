// "Schwierigkeit" and "Dieses Puzzle:": the group and its place in the panel
// and the tab chain, a new puzzle on a change of level, the level kept for
// every new puzzle, "Zufall" dealt exactly as before, and the rating shown,
// judged by the test's own count of coverings.

#include <QAbstractButton>
#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "WindowFixture.h"

namespace {
const QStringList LevelNames{"Zufall", "Leicht", "Mittel", "Schwer", "Sehr schwer", "Extrem"};

// Coverings of the shown numbers, counted to two.
int CoveringsUpToTwo(TMainWindow& window)
{
    int found = 0;
    ForEachCovering(ShownValues(window), ShownPosition(window).Cols, ShownPosition(window).Rows, [&found](const Covering&) { return ++found >= 2; });
    return found;
}

// Counts the new puzzles the game tells of from now on.
std::shared_ptr<int> CountDeals(TMainWindow& window)
{
    auto count = std::make_shared<int>(0);
    window.Session().Game().Listen([count](const TGameChange& change) {
        if (change.Kind == TChange::Dealt)
            ++*count;
    });
    return count;
}

std::vector<std::vector<int>> ValuesOf(const TBoard& board, int cols, int rows)
{
    std::vector<std::vector<int>> values(static_cast<std::size_t>(cols + 2), std::vector<int>(static_cast<std::size_t>(rows + 2), 0));
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            values[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = board[c][r].Value;
    return values;
}

// Notes, at every draw, whether the busy cursor shows and whether queued
// input has run since the note was reset.
class WatchingRandom final : public Random {
public:
    explicit WatchingRandom(std::uint32_t seed) : inner_(seed) {}
    int Next(int n) override
    {
        ++draws;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busy += cursor && cursor->shape() == Qt::WaitCursor;
        queuedRanDuring += queuedRan;
        return inner_.Next(n);
    }
    int draws = 0;
    int busy = 0;
    bool queuedRan = false;
    int queuedRanDuring = 0;

private:
    ClockRandom inner_;
};
} // namespace

class DifficultyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<TMainWindow> window;

    void Open(std::uint32_t seed)
    {
        window.reset();
        random = std::make_unique<CountingRandom>(seed);
        window = std::make_unique<TMainWindow>(random.get());
        // Without the window's time limit a seed gives the same puzzle on a
        // busy machine too.
        window->SetDealBudget(TDealBudget{});
    }
    QRadioButton* Level(int item) const { return window->levelGroup->Button(item); }
    void SelectSize(int item) { window->sizeGroup->Button(item)->click(); }
    // The whole set, each pair once, lies in the numbers of the board.
    static bool IsWholeSet(TMainWindow& w)
    {
        std::vector<int> count(static_cast<std::size_t>(ShownPosition(w).Rows + 1), 0);
        for (int c = 1; c <= ShownPosition(w).Cols; ++c)
            for (int r = 1; r <= ShownPosition(w).Rows; ++r) {
                const int v = ShownBoard(w)[c][r].Value;
                if (v < 1 || v > ShownPosition(w).Rows)
                    return false;
                ++count[static_cast<std::size_t>(v)];
            }
        return std::all_of(count.begin() + 1, count.end(), [&w](int n) { return n == ShownPosition(w).Rows + 1; });
    }

private slots:
    void init() { Open(7); }
    void cleanup()
    {
        window.reset();
    }

    void group()
    {
        // Shown, so the group has laid out its items at its size.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        TRadioGroup* group = window->levelGroup;
        QCOMPARE(group->parentWidget(), window->controlPanel);
        QCOMPARE(group->geometry(), QRect(16, 161, 233, 81));
        QCOMPARE(group->title(), QStringLiteral("Schwierigkeit"));
        QCOMPARE(group->font().pixelSize(), window->sizeGroup->font().pixelSize());
        QCOMPARE(group->ItemCount(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(Level(i)->text(), LevelNames[i]);
            // Every item's text fits beside its button, "Sehr schwer" too.
            QVERIFY2(Level(i)->sizeHint().width() <= Level(i)->width(),
                     qPrintable(QStringLiteral("%1: %2 wide in %3").arg(LevelNames[i]).arg(Level(i)->sizeHint().width()).arg(Level(i)->width())));
            QVERIFY(group->rect().contains(Level(i)->geometry()));
        }
        QCOMPARE(group->ItemIndex(), 0);
        QVERIFY(Level(0)->isChecked());
        // Two columns, filled one after the other: three items, then three.
        for (int i : {1, 2})
            QCOMPARE(Level(i)->x(), Level(0)->x());
        QVERIFY(Level(0)->y() < Level(1)->y() && Level(1)->y() < Level(2)->y());
        QVERIFY(Level(3)->x() > Level(0)->x());
        QCOMPARE(Level(4)->x(), Level(3)->x());
        QCOMPARE(Level(3)->y(), Level(0)->y());
        QCOMPARE(Level(4)->y(), Level(1)->y());
        QCOMPARE(Level(5)->x(), Level(3)->x());
        QCOMPARE(Level(5)->y(), Level(2)->y());

        QLabel* caption = window->ratingCaption;
        QCOMPARE(caption->parentWidget(), window->controlPanel);
        QCOMPARE(caption->geometry(), QRect(16, 248, 113, 17));
        QCOMPARE(caption->text(), QStringLiteral("Dieses Puzzle:"));
        QLabel* rating = window->ratingLabel;
        QCOMPARE(rating->parentWidget(), window->controlPanel);
        QCOMPARE(rating->geometry(), QRect(136, 248, 129, 17));
        QCOMPARE(rating->accessibleName(), QStringLiteral("Dieses Puzzle"));
        for (QLabel* label : {caption, rating})
            QVERIFY(label->sizeHint().height() <= label->height());
        // The longest rating fits its label.
        rating->setText(QStringLiteral("mehrere Lösungen"));
        QVERIFY(rating->sizeHint().width() <= rating->width());
        // A label is in the accessible tree, under its name, with the rating
        // as its description.
        window->newPuzzleButton->click();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(rating);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Dieses Puzzle"));
        QCOMPARE(iface->text(QAccessible::Description), rating->text());
        QVERIFY(!rating->text().isEmpty());
    }

    // One stop of the tab chain between "Tipp" and the available list, at the
    // checked item both ways round; an arrow moves within it and deals.
    void tabStop_data()
    {
        QTest::addColumn<int>("checked");
        QTest::newRow("Zufall") << 0;
        QTest::newRow("Schwer") << 3;
        QTest::newRow("Sehr schwer") << 4;
    }
    void tabStop()
    {
        QFETCH(int, checked);
        SelectSize(0);
        if (checked != 0)
            Level(checked)->click();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        auto* hint = window->findChild<QPushButton*>(QStringLiteral("hintButton"));
        QVERIFY(hint);
        const auto oneStopAt = [&](int item) {
            hint->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(hint, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Level(item)));
            QTest::keyClick(Level(item), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->availableList));
            QTest::keyClick(window->availableList, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Level(item)));
            QTest::keyClick(Level(item), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hint));
        };
        oneStopAt(checked);
        if (QTest::currentTestFailed())
            return;

        const std::shared_ptr<int> dealt = CountDeals(*window);
        Level(checked)->setFocus(Qt::TabFocusReason);
        // Within the columns: down from the first, left from the top of the second, else up.
        QTest::keyClick(Level(checked), checked == 0 ? Qt::Key_Down : checked == 3 ? Qt::Key_Left : Qt::Key_Up);
        const int now = window->levelGroup->ItemIndex();
        QVERIFY(now != checked);
        QCOMPARE(*dealt, 1);
        QCOMPARE(window->ratingLabel->text() == LevelNames[now], now != 0);
        oneStopAt(now);
    }

    // A click on another level deals a puzzle of the size on the board, with
    // one covering, rated as chosen; so does every new puzzle after it. A
    // click on the checked level deals nothing.
    void levelDeals_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("level");
        for (int size : {0, 1})
            for (int level = 1; level <= 4; ++level)
                QTest::addRow("%d x %d, %s", size + 5, size + 4, qPrintable(LevelNames[level])) << size << level;
    }
    void levelDeals()
    {
        QFETCH(int, size);
        QFETCH(int, level);
        SelectSize(size);
        const std::shared_ptr<int> dealt = CountDeals(*window);
        const auto judge = [&](const char* after) {
            const QString where = QStringLiteral("after %1").arg(QLatin1String(after));
            QCOMPARE(ShownPosition(*window).Cols, size + 5);
            QCOMPARE(ShownPosition(*window).Rows, size + 4);
            QVERIFY2(IsWholeSet(*window), qPrintable(where));
            QVERIFY2(CoveringsUpToTwo(*window) == 1, qPrintable(where));
            QCOMPARE(window->ratingLabel->text(), LevelNames[level]);
            QCOMPARE(window->levelGroup->ItemIndex(), level);
            // The new puzzle is the one to play: numbers only, the set listed.
            QCOMPARE(ShownGame(*window).Placed(), 0);
            QCOMPARE(Entries(*window->availableList), SortedLabels(size + 4));
            QCOMPARE(window->usedList->Count(), 0);
            QCOMPARE(ValuesOf(SolutionBoard(ShownGame(*window).Puzzle()), ShownPosition(*window).Cols, ShownPosition(*window).Rows), ShownValues(*window));
        };
        Level(level)->click();
        QCOMPARE(*dealt, 1);
        judge("the click");
        for (int i = 0; i < 3 && !QTest::currentTestFailed(); ++i) {
            window->newPuzzleButton->click();
            judge("Neues Puzzle");
        }
        QCOMPARE(*dealt, 4);
        // The checked item again, by a click or from code: nothing new.
        const auto board = ShownValues(*window);
        Level(level)->click();
        window->levelGroup->SetItemIndex(level);
        QCOMPARE(*dealt, 4);
        QCOMPARE(ShownValues(*window), board);
    }

    // The level holds when the size changes, both ways, and back at "Zufall"
    // any deal is fine again.
    void levelHoldsOverSizes()
    {
        Level(2)->click();
        for (int size : {0, 1, 0}) {
            SelectSize(size);
            QCOMPARE(window->levelGroup->ItemIndex(), 2);
            QCOMPARE(ShownPosition(*window).Rows, size + 4);
            QCOMPARE(window->ratingLabel->text(), QStringLiteral("Mittel"));
            QCOMPARE(CoveringsUpToTwo(*window), 1);
        }
        SelectSize(5);
        QCOMPARE(window->levelGroup->ItemIndex(), 2);
        QCOMPARE(ShownPosition(*window).Rows, 9);
        QCOMPARE(window->ratingLabel->text(), QStringLiteral("Mittel"));
        Level(0)->click();
        QCOMPARE(ShownPosition(*window).Rows, 9);
        QCOMPARE(window->sizeGroup->ItemIndex(), 5);
        QVERIFY(LevelNames.contains(window->ratingLabel->text()) || window->ratingLabel->text() == "mehrere Lösungen" ||
                window->ratingLabel->text() == "eine Lösung");
    }

    // "Zufall" is the deal of before: the first board of seed 11 as it always
    // was, and every deal the draws of the plain steps InitBoard,
    // PlaceDominoes and DealNumbers, no more, whatever level came before.
    void zufallDealsAsBefore()
    {
        Open(11);
        const std::vector<std::vector<int>> rowsOf11{{5, 3, 4, 4, 4, 5}, {3, 3, 1, 5, 1, 4}, {2, 3, 5, 5, 3, 2},
                                                     {1, 4, 2, 1, 4, 2}, {5, 2, 2, 3, 1, 1}};
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 6; ++c)
                QCOMPARE(ShownBoard(*window)[c][r].Value, rowsOf11[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);

        const auto plainDeal = [](std::uint32_t seed, int rows, int& draws) {
            CountingRandom source(seed);
            TPuzzle puzzle(source);
            puzzle.Cols = rows + 1;
            puzzle.Rows = rows;
            puzzle.BackColor = 0xF0FFFF;
            puzzle.InitBoard();
            puzzle.PlaceDominoes(1, 0, 1);
            puzzle.DealNumbers();
            draws = source.Draws();
            return ValuesOf(puzzle.Board, puzzle.Cols, puzzle.Rows);
        };
        int draws = 0;
        QCOMPARE(ShownValues(*window), plainDeal(11, 5, draws));
        QCOMPARE(random->Draws(), draws);

        Level(4)->click();
        Level(0)->click();
        for (const std::uint32_t seed : {3u, 99u, 2026u})
            for (int size : {0, 5}) {
                SelectSize(size);
                CountingRandom source(seed);
                window->SetRandom(source);
                window->newPuzzleButton->click();
                QCOMPARE(ShownValues(*window), plainDeal(seed, size + 4, draws));
                QCOMPARE(source.Draws(), draws);
                window->SetRandom(*random);
            }
    }

    // A "Zufall" deal shows what it is: "mehrere Lösungen" exactly when the
    // numbers have more than one covering, a level or "eine Lösung" otherwise.
    void zufallRating()
    {
        SelectSize(0);
        int several = 0;
        int one = 0;
        for (int i = 0; i < 60; ++i) {
            window->newPuzzleButton->click();
            const QString text = window->ratingLabel->text();
            if (CoveringsUpToTwo(*window) == 2) {
                ++several;
                QCOMPARE(text, QStringLiteral("mehrere Lösungen"));
            } else {
                ++one;
                QVERIFY2(LevelNames.mid(1).contains(text) || text == QStringLiteral("eine Lösung"), qPrintable(text));
            }
        }
        // Both kinds came up, so both were judged.
        QVERIFY(several > 0);
        QVERIFY(one > 0);
    }

    // A deal at a level shows the busy cursor while it deals and handles no
    // queued input meanwhile; "Zufall" needs no busy cursor.
    void busyWhileDealing()
    {
        SelectSize(5);
        WatchingRandom watching(5);
        window->SetRandom(watching);
        QTimer::singleShot(0, window.get(), [&watching] { watching.queuedRan = true; });
        Level(4)->click();
        window->SetRandom(*random);
        QVERIFY(watching.draws > 0);
        // The tiling comes first, then the deals, all under the busy cursor.
        QVERIFY(watching.busy > 0);
        QCOMPARE(watching.queuedRanDuring, 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(QTest::qWaitFor([&watching] { return watching.queuedRan; }));

        Level(0)->click();
        WatchingRandom plain(5);
        window->SetRandom(plain);
        window->newPuzzleButton->click();
        window->SetRandom(*random);
        QVERIFY(plain.draws > 0);
        QCOMPARE(plain.busy, 0);
    }

    // When no puzzle of the level turns up within the budget, the last deal
    // stays on the board and the rating says what it is; the level stays
    // chosen for the next new puzzle.
    void levelNotFound()
    {
        SelectSize(0);
        window->SetDealBudget({1, 1, 0});
        const std::shared_ptr<int> dealt = CountDeals(*window);
        Level(4)->click();
        QCOMPARE(*dealt, 1);
        QVERIFY(IsWholeSet(*window));
        QCOMPARE(window->levelGroup->ItemIndex(), 4);
        QCOMPARE(Entries(*window->availableList), SortedLabels(4));
        // Seed 7's deal here has several coverings: the rating says so.
        QCOMPARE(CoveringsUpToTwo(*window), 2);
        QCOMPARE(window->ratingLabel->text(), QStringLiteral("mehrere Lösungen"));
        window->SetDealBudget(TDealBudget{});
        window->newPuzzleButton->click();
        QCOMPARE(CoveringsUpToTwo(*window), 1);
        QCOMPARE(window->ratingLabel->text(), QStringLiteral("Sehr schwer"));
    }
};

QTEST_MAIN(DifficultyTest)
#include "test_difficulty.moc"
