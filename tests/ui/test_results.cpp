// The clock, the record of results and the statistics in the real window,
// against a time source the test moves by hand: the clock pauses with the
// window and stops with the solve, every solved or left puzzle appends its
// line, a solve is told with its time, and "Statistik" shows the table,
// after a restart too, whatever state the record file is in.

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "WindowFixture.h"
#include "store/RecordFile.h"
#include "ui/access/Announcer.h"
#include "ui/aids/GameClock.h"
#include "ui/aids/Results.h"
#include "ui/aids/StatisticsDialog.h"

namespace {
const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");

QStringList RecordLines()
{
    QStringList lines = RecordFileLines();
    // The moment each was written is the machine's: checked for its form only.
    static const QRegularExpression when(QStringLiteral("^when=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ "));
    for (QString& line : lines)
        line = when.match(line).hasMatch() ? line.mid(line.indexOf(QLatin1Char(' ')) + 1) : QStringLiteral("bad: ") + line;
    return lines;
}

// The table as the player reads it, row by row.
QList<QStringList> TableOf(const TStatisticsDialog& dialog)
{
    QList<QStringList> rows;
    const QTableWidget& table = *dialog.Table();
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table.columnCount(); ++c)
            row << table.item(r, c)->text();
        rows << row;
    }
    return rows;
}

// Runs inspect on the statistics dialog the window opens, then closes it,
// whatever inspect found.
bool WithStatistics(TMainWindow& window, const std::function<void(TStatisticsDialog&)>& inspect)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<TStatisticsDialog*>(modal)) {
            seen = true;
            inspect(*dialog);
            dialog->accept();
        } else if (modal) {
            modal->close();
        }
    });
    // "Menü" > "Statistik".
    window.findChild<QAction*>(QStringLiteral("Statistics"))->trigger();
    // The window system gives the window back its activation.
    QApplication::setActiveWindow(&window);
    return seen;
}

// Answers the question box that comes next with the button of that text.
void AnswerNextQuestion(const QString& button, QString* asked)
{
    QTimer::singleShot(0, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *asked = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                b->click();
    });
}
} // namespace

class ResultsTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;
    TMainWindow* window = nullptr;
    std::int64_t now = 0;
    QStringList heard;

    QLabel* clockLabel() { return window->findChild<QLabel*>(QStringLiteral("clockLabel")); }
    // The label as the next second's tick leaves it.
    QString ClockShows()
    {
        window->findChild<TGameClock*>()->Show();
        return clockLabel()->text();
    }

    bool Open(std::uint32_t seed)
    {
        if (!opened.Open(seed))
            return false;
        window = opened.window.get();
        window->SetTimeSource([this] { return now; });
        connect(window->findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [this](const QString& sentence) { heard << sentence; });
        return true;
    }
    // A new puzzle of the size item now, as the player picks one.
    void NewPuzzle(int sizeItem)
    {
        if (window->sizeGroup->ItemIndex() == sizeItem)
            window->newPuzzleButton->click();
        else
            window->sizeGroup->Button(sizeItem)->click();
    }
    // Every domino by keys; the last after the puzzle's time reaches milliseconds.
    void SolveByKeys(std::int64_t milliseconds)
    {
        const std::int64_t dealt = now;
        const Covering covering = CoveringOf(*window);
        QVERIFY(!covering.empty());
        for (std::size_t i = 0; i < covering.size(); ++i) {
            if (i + 1 == covering.size())
                now = dealt + milliseconds;
            const Placement& p = covering[i];
            LayByKeys(*window, p.c1, p.r1, p.c2, p.r2);
        }
        QVERIFY(ShownGame(*window).Complete());
    }

private slots:
    void init()
    {
        // The window's data folder is Qt's test folder (the fixture's): emptied for each test.
        QStandardPaths::setTestModeEnabled(true);
        QDir(QFileInfo(RecordPath()).absolutePath()).removeRecursively();
        now = 1'000'000;
        heard.clear();
        QVERIFY(Open(11));
        NewPuzzle(0);
        heard.clear();
    }
    void cleanup() { opened.Close(); }

    void clockRunsOnlyWhileTheGameIsActive()
    {
        QLabel* label = clockLabel();
        QVERIFY(label);
        QCOMPARE(label->accessibleName(), QStringLiteral("Zeit"));
        QCOMPARE(ClockShows(), QStringLiteral("0:00"));
        now += 65'400;
        QCOMPARE(ClockShows(), QStringLiteral("1:05"));
        QCOMPARE(label->accessibleDescription(), QStringLiteral("1:05"));

        // Another program's window active: the game's window is not, nor any of its own.
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!window->isActiveWindow());
        now += 30'000;
        QCOMPARE(ClockShows(), QStringLiteral("1:05"));
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
        now += 1000;
        QCOMPARE(ClockShows(), QStringLiteral("1:06"));

        // Minimised.
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        now += 60'000;
        QCOMPARE(ClockShows(), QStringLiteral("1:06"));
        window->showNormal();
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow() && !window->isMinimized());
        now += 2000;
        QCOMPARE(ClockShows(), QStringLiteral("1:08"));

        // A window of the game's own, as its message boxes are: the player is still here.
        QWidget own;
        own.show();
        QApplication::setActiveWindow(&own);
        QTRY_VERIFY(own.isActiveWindow());
        now += 3000;
        QCOMPARE(ClockShows(), QStringLiteral("1:11"));
        QApplication::setActiveWindow(window);

        // An hour on, the hours show.
        now += 3'600'000;
        QCOMPARE(ClockShows(), QStringLiteral("1:01:11"));
        // Nothing of it was said.
        QVERIFY(heard.isEmpty());
    }

    void resetKeepsItRunningANewPuzzleStartsIt()
    {
        const Covering covering = CoveringOf(*window);
        LayByKeys(*window, covering[0].c1, covering[0].r1, covering[0].c2, covering[0].r2);
        now += 5000;
        window->resetButton->click();
        now += 1000;
        QCOMPARE(ClockShows(), QStringLiteral("0:06"));
        // A new puzzle of any kind begins at 0:00.
        NewPuzzle(0);
        QCOMPARE(ClockShows(), QStringLiteral("0:00"));
        now += 2000;
        QCOMPARE(ClockShows(), QStringLiteral("0:02"));
        NewPuzzle(3);
        QCOMPARE(ClockShows(), QStringLiteral("0:00"));
    }

    void solvedStopsTheClockAndIsRecordedAndTold()
    {
        SolveByKeys(192'345);
        QCOMPARE(opened.messages->Texts, QStringList{Congratulation});
        QCOMPARE(heard.mid(heard.size() - 2),
                 (QStringList{QStringLiteral("Gelegt. Alle 10 Steine liegen."),
                              QStringLiteral("Gelöst in 3:12. Neue Bestzeit für 5 x 4, Zufall.")}));
        QCOMPARE(RecordLines(), QStringList{QStringLiteral("size=5x4 level=zufall ms=192345 solved=1 hint=0 undo=0")});
        now += 60'000;
        QCOMPARE(ClockShows(), QStringLiteral("3:12"));
        // Undone and laid again: congratulated again, neither told nor recorded again.
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(opened.messages->Texts.size(), 2);
        QVERIFY(!heard.last().startsWith(QStringLiteral("Gelöst")));
        QCOMPARE(ClockShows(), QStringLiteral("3:12"));
        NewPuzzle(0);
        QCOMPARE(RecordLines().size(), 1);

        // Slower is no best; faster is.
        heard.clear();
        SolveByKeys(240'000);
        QCOMPARE(heard.last(), QStringLiteral("Gelöst in 4:00."));
        NewPuzzle(0);
        heard.clear();
        SolveByKeys(120'999);
        QCOMPARE(heard.last(), QStringLiteral("Gelöst in 2:00. Neue Bestzeit für 5 x 4, Zufall."));
        // A best at one level is none at another.
        window->levelGroup->Button(1)->click();
        QCOMPARE(window->Rating().Level, TLevel::Leicht);
        heard.clear();
        SolveByKeys(500'000);
        QCOMPARE(heard.last(), QStringLiteral("Gelöst in 8:20. Neue Bestzeit für 5 x 4, Leicht."));
        QCOMPARE(RecordLines(), (QStringList{QStringLiteral("size=5x4 level=zufall ms=192345 solved=1 hint=0 undo=0"),
                                             QStringLiteral("size=5x4 level=zufall ms=240000 solved=1 hint=0 undo=0"),
                                             QStringLiteral("size=5x4 level=zufall ms=120999 solved=1 hint=0 undo=0"),
                                             QStringLiteral("size=5x4 level=leicht ms=500000 solved=1 hint=0 undo=0")}));
    }

    // A screen reader tells the window's focus when the congratulation's box
    // closes: the time waits for that, or it would be cut short.
    void theTimeIsToldOnceTheWindowIsActiveAgain()
    {
        const Covering covering = CoveringOf(*window);
        for (std::size_t i = 0; i + 1 < covering.size(); ++i)
            LayByKeys(*window, covering[i].c1, covering[i].r1, covering[i].c2, covering[i].r2);
        now += 30'000;
        // The box still has the activation when it returns.
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        QTRY_VERIFY(!window->isActiveWindow());
        const Placement& last = covering.back();
        LayByKeys(*window, last.c1, last.r1, last.c2, last.r2);
        QCOMPARE(opened.messages->Texts, QStringList{Congratulation});
        QCOMPARE(heard.last(), QStringLiteral("Gelegt. Alle 10 Steine liegen."));
        QTest::qWait(1200);
        QCOMPARE(heard.last(), QStringLiteral("Gelegt. Alle 10 Steine liegen."));
        box.hide();
        QApplication::setActiveWindow(window);
        QTRY_COMPARE(heard.last(), QStringLiteral("Gelöst in 0:30. Neue Bestzeit für 5 x 4, Zufall."));
        // Said once.
        QApplication::setActiveWindow(&box);
        QApplication::setActiveWindow(window);
        QTest::qWait(1200);
        QCOMPARE(heard.filter(QStringLiteral("Gelöst")).size(), 1);
    }

    // A game resumed at the next start goes on with its time and its help.
    void aResumedGameKeepsItsTimeAndHelp()
    {
        const Covering covering = CoveringOf(*window);
        LayByKeys(*window, covering[0].c1, covering[0].r1, covering[0].c2, covering[0].r2);
        QTest::keyClick(window->boardView, Qt::Key_H);
        now += 65'000;
        // Standing still, the clock has told the game its time, which the file keeps.
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!window->isActiveWindow());
        const TGameRecord record = ShownGame(*window).Record();
        QCOMPARE(record.Facts.ElapsedMs, 65'000);
        opened.Close();

        MessageRecorder messages;
        ClockRandom random(12);
        bool resumed = false;
        TMainWindow again(&random, nullptr, [&](TGame& game) { resumed = game.Resume(record); });
        QVERIFY(resumed);
        again.SetTimeSource([this] { return now; });
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QApplication::setActiveWindow(&again);
        QTRY_VERIFY(again.isActiveWindow());
        auto* clock = again.findChild<TGameClock*>();
        clock->Show();
        QCOMPARE(again.findChild<QLabel*>(QStringLiteral("clockLabel"))->text(), QStringLiteral("1:05"));
        now += 2000;
        clock->Show();
        QCOMPARE(again.findChild<QLabel*>(QStringLiteral("clockLabel"))->text(), QStringLiteral("1:07"));
        // Left for another: its line with the time of both starts and the hint.
        again.newPuzzleButton->click();
        QCOMPARE(RecordLines(), QStringList{QStringLiteral("size=5x4 level=zufall ms=67000 solved=0 hint=1 undo=0")});
    }

    void theSolutionStopsTheClockAndSolvesNothing()
    {
        const Covering covering = CoveringOf(*window);
        LayByKeys(*window, covering[0].c1, covering[0].r1, covering[0].c2, covering[0].r2);
        now += 42'000;
        window->solutionButton->click();
        now += 10'000;
        QCOMPARE(ClockShows(), QStringLiteral("0:42"));
        // A domino of the solution off and back on: congratulated, not solved.
        QTest::mouseClick(window->boardView, Qt::LeftButton, {}, CellCentre(*window, 1, 1));
        const TLaidDomino* none = ShownGame(*window).Position().DominoOn({1, 1});
        QVERIFY(!none);
        QCOMPARE(ShownGame(*window).Placed(), 9);
        heard.clear();
        const TCellAt partner = SolutionBoard(ShownGame(*window).Puzzle())[1][1].Dir == 'H' ? TCellAt{2, 1} : TCellAt{1, 2};
        LayByKeys(*window, 1, 1, partner.Col, partner.Row);
        QCOMPARE(opened.messages->Texts, QStringList{Congratulation});
        QCOMPARE(heard.last(), QStringLiteral("Gelegt. Alle 10 Steine liegen."));
        QVERIFY(heard.filter(QStringLiteral("Gelöst")).isEmpty());
        // Recorded when the solution showed: a played puzzle, not solved, with
        // the time it stopped at; leaving it for another adds nothing.
        const QStringList shown{QStringLiteral("size=5x4 level=zufall ms=42000 solved=0 hint=0 undo=0")};
        QCOMPARE(RecordLines(), shown);
        NewPuzzle(0);
        QCOMPARE(RecordLines(), shown);
        // One not started is no line at all.
        NewPuzzle(1);
        window->solutionButton->click();
        NewPuzzle(0);
        QCOMPARE(RecordLines().size(), 1);
    }

    // A shown solution makes the game final: its line is on disk at once, so
    // a kill after it loses nothing, and closing the window adds none.
    void theShownSolutionIsRecordedAtOnce()
    {
        const Covering covering = CoveringOf(*window);
        LayByKeys(*window, covering[0].c1, covering[0].r1, covering[0].c2, covering[0].r2);
        now += 5'000;
        window->solutionButton->click();
        const QStringList line{QStringLiteral("size=5x4 level=zufall ms=5000 solved=0 hint=0 undo=0")};
        QCOMPARE(RecordLines(), line);
        opened.Close();
        QCOMPARE(RecordLines(), line);
    }

    void theHintAndUndoAreRecorded()
    {
        const Covering covering = CoveringOf(*window);
        LayByKeys(*window, covering[0].c1, covering[0].r1, covering[0].c2, covering[0].r2);
        LayByKeys(*window, covering[1].c1, covering[1].r1, covering[1].c2, covering[1].r2);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        // Nothing left to take back: no undo used.
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window->boardView, Qt::Key_H);
        QCOMPARE(opened.messages->Texts.size(), 1);
        now += 1500;
        NewPuzzle(0);
        QCOMPARE(RecordLines(), QStringList{QStringLiteral("size=5x4 level=zufall ms=1500 solved=0 hint=1 undo=2")});
        // The "Tipp" button is the hint too.
        SolveByKeys(0);
        NewPuzzle(0);
        window->findChild<QPushButton*>(QStringLiteral("hintButton"))->click();
        SolveByKeys(61'000);
        QCOMPARE(RecordLines().mid(1), (QStringList{QStringLiteral("size=5x4 level=zufall ms=0 solved=1 hint=0 undo=0"),
                                                    QStringLiteral("size=5x4 level=zufall ms=61000 solved=1 hint=1 undo=0")}));
    }

    // End to end: solved by keys, found in "Statistik", and there again after a restart.
    void solvedGamesAppearInTheTable()
    {
        SolveByKeys(192'345);
        NewPuzzle(0);
        SolveByKeys(100'000);
        NewPuzzle(0);
        window->findChild<QPushButton*>(QStringLiteral("hintButton"))->click();
        SolveByKeys(300'000);
        NewPuzzle(5);
        // The puzzle on the board counts once started.
        const QList<QStringList> expected{
            {"5 x 4", "Zufall", "3", "3", "2", "1:40", "3:12", "3"},
            {"10 x 9", "Zufall", "1", "0", "0", "", "", "0"},
        };
        QVERIFY(WithStatistics(*window, [&](TStatisticsDialog& dialog) {
            QCOMPARE(TableOf(dialog), QList<QStringList>{expected.front()});
        }));
        const Covering covering = CoveringOf(*window);
        LayByKeys(*window, covering[0].c1, covering[0].r1, covering[0].c2, covering[0].r2);
        QVERIFY(WithStatistics(*window, [&](TStatisticsDialog& dialog) {
            QCOMPARE(TableOf(dialog), expected);
            QVERIFY(dialog.Note()->isHidden());
        }));

        // After a restart the solved ones are there as they were.
        opened.Close();
        QVERIFY(Open(12));
        QVERIFY(WithStatistics(*window, [&](TStatisticsDialog& dialog) {
            QCOMPARE(TableOf(dialog), QList<QStringList>{expected.front()});
        }));
    }

    // All by keys, as a blind player does: the game, Tab to "Menü", Space,
    // the arrows to "Statistik", Return.
    void byKeysIntoTheMenu()
    {
        SolveByKeys(75'000);
        QTest::keyClick(window->boardView, Qt::Key_Tab);
        QWidget* button = window->findChild<QWidget*>(QStringLiteral("menuButton"));
        QCOMPARE(QApplication::focusWidget(), button);
        QList<QStringList> table;
        bool focused = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            // Five items and the separator lie before it.
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTimer::singleShot(0, this, [&] {
                auto* dialog = qobject_cast<TStatisticsDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                table = TableOf(*dialog);
                focused = dialog->focusWidget() == dialog->Table();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_COMPARE(table, (QList<QStringList>{{"5 x 4", "Zufall", "1", "1", "1", "1:15", "1:15", "1"}}));
        QVERIFY(focused);
    }

    void theTableAsAScreenReaderReadsIt()
    {
        QVERIFY(WriteRecord("when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=192345 solved=1 hint=0 undo=3\n"
                    "when=2026-12-17T18:15:12Z size=6x5 level=mittel ms=61000 solved=1 hint=1 undo=0\n"));
        TStatisticsDialog dialog(*window->findChild<TResults*>(), window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistik"));
        const QStringList headers{"Größe", "Schwierigkeit", "Gespielt", "Gelöst", "Ohne Hilfe", "Bestzeit", "Median", "Serie"};
        QCOMPARE(TableOf(dialog), (QList<QStringList>{{"6 x 5", "Mittel", "1", "1", "0", "1:01", "1:01", "1"},
                                                     {"10 x 9", "Sehr schwer", "1", "1", "1", "3:12", "3:12", "1"}}));
        // A table with its name, its column headers and no row numbers.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog.Table());
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Statistik nach Größe und Schwierigkeit"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 8);
        QCOMPARE(cells->rowCount(), 2);
        QVERIFY(dialog.Table()->verticalHeader()->isHidden());
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(cells->columnDescription(c), headers[c]);
            QAccessibleInterface* cell = cells->cellAt(1, c);
            QVERIFY(cell && cell->tableCellInterface());
            // Qt makes the header cells anew for each call and registers them
            // nowhere: they are the caller's to delete, through the cache.
            const QList<QAccessibleInterface*> header = cell->tableCellInterface()->columnHeaderCells();
            const QString headerName = header.size() == 1 ? header.front()->text(QAccessible::Name) : QString();
            for (QAccessibleInterface* made : header)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
            QCOMPARE(header.size(), 1);
            QCOMPARE(headerName, headers[c]);
        }
        QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Sehr schwer"));
        // The buttons by their names; the table has the focus when it opens.
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.ClearButton())->text(QAccessible::Name),
                 QStringLiteral("Statistik löschen"));
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(dialog.Table()));
    }

    void damagedLinesAreSkippedAndCounted()
    {
        QVERIFY(WriteRecord("when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=192345 solved=1 hint=0 undo=3\n"
                    "Unsinn\n"
                    "when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=kurz solved=1 hint=0 undo=3\n"
                    "when=2026-12-17T18:06:12Z size=10x9 level=sehr-schwer ms=1000 sol"));
        QVERIFY(WithStatistics(*window, [](TStatisticsDialog& dialog) {
            QCOMPARE(TableOf(dialog), (QList<QStringList>{{"10 x 9", "Sehr schwer", "1", "1", "1", "3:12", "3:12", "1"}}));
            QVERIFY(!dialog.Note()->isHidden());
            QCOMPARE(dialog.Note()->text(), QStringLiteral("Nicht lesbare Zeilen übersprungen: 3."));
        }));
        // The game goes on, and its next line is whole after the one cut short.
        SolveByKeys(5000);
        QFile file(RecordPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[3].endsWith("sol "));
        QVERIFY(lines[4].endsWith(" size=5x4 level=zufall ms=5000 solved=1 hint=0 undo=0"));
        QVERIFY(WithStatistics(*window, [](TStatisticsDialog& dialog) {
            QCOMPARE(dialog.Table()->rowCount(), 2);
            QCOMPARE(dialog.Note()->text(), QStringLiteral("Nicht lesbare Zeilen übersprungen: 3."));
        }));
    }

    // Another window of the game, open beside this one, adds its lines too:
    // both are in the table, and neither overwrites the other's.
    void linesOfAnotherWindowCount()
    {
        SolveByKeys(90'000);
        QVERIFY(WithStatistics(*window, [](TStatisticsDialog& dialog) { QCOMPARE(dialog.Table()->rowCount(), 1); }));
        {
            QFile file(RecordPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("when=2026-12-17T18:05:12Z size=5x4 level=zufall ms=80000 solved=1 hint=0 undo=0\n");
        }
        QVERIFY(WithStatistics(*window, [](TStatisticsDialog& dialog) {
            QCOMPARE(TableOf(dialog), (QList<QStringList>{{"5 x 4", "Zufall", "2", "2", "2", "1:20", "1:25", "2"}}));
        }));
        NewPuzzle(0);
        heard.clear();
        SolveByKeys(85'000);
        // The other window's best counts.
        QCOMPARE(heard.last(), QStringLiteral("Gelöst in 1:25."));
        QCOMPARE(RecordLines(), (QStringList{QStringLiteral("size=5x4 level=zufall ms=90000 solved=1 hint=0 undo=0"),
                                             QStringLiteral("size=5x4 level=zufall ms=80000 solved=1 hint=0 undo=0"),
                                             QStringLiteral("size=5x4 level=zufall ms=85000 solved=1 hint=0 undo=0")}));
    }

    void anUnreadableRecordIsKept()
    {
        // Larger than any record: not read, but moved aside, never overwritten.
        QVERIFY(WriteRecord("when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=192345 solved=1 hint=0 undo=3\n"));
        QVERIFY(QFile(RecordPath()).resize(TRecordFile::MaxBytes + 1));
        QString movedTo;
        QVERIFY(WithStatistics(*window, [&](TStatisticsDialog& dialog) {
            QCOMPARE(dialog.Table()->rowCount(), 0);
            const QStringList note = dialog.Note()->text().split(QLatin1Char('\n'));
            QCOMPARE(note.size(), 2);
            QCOMPARE(note[0], QStringLiteral("Noch kein Puzzle gespielt."));
            QVERIFY2(note[1].startsWith(QStringLiteral("Die Statistik konnte nicht gelesen werden; sie liegt jetzt unter ")),
                     qPrintable(note[1]));
            movedTo = note[1].mid(note[1].indexOf(QStringLiteral(" unter ")) + 7).chopped(1);
        }));
        QVERIFY(!QFile::exists(RecordPath()));
        QVERIFY2(QFileInfo(movedTo).fileName().startsWith(QStringLiteral("results-")) &&
                     movedTo.endsWith(QStringLiteral(".bad.txt")),
                 qPrintable(movedTo));
        QCOMPARE(QFileInfo(movedTo).size(), TRecordFile::MaxBytes + 1);
        // A new record begins with the next result.
        SolveByKeys(7000);
        QCOMPARE(RecordLines(), QStringList{QStringLiteral("size=5x4 level=zufall ms=7000 solved=1 hint=0 undo=0")});
    }

    void clearingAsksFirst()
    {
        SolveByKeys(7000);
        QVERIFY(WithStatistics(*window, [](TStatisticsDialog& dialog) {
            QCOMPARE(dialog.Table()->rowCount(), 1);
            QString asked;
            AnswerNextQuestion(QStringLiteral("Abbrechen"), &asked);
            dialog.ClearButton()->click();
            QCOMPARE(asked, QStringLiteral("Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen."));
            QCOMPARE(dialog.Table()->rowCount(), 1);
            QVERIFY(QFile::exists(RecordPath()));
            AnswerNextQuestion(QStringLiteral("Löschen"), &asked);
            dialog.ClearButton()->click();
            QCOMPARE(dialog.Table()->rowCount(), 0);
            QVERIFY(!QFile::exists(RecordPath()));
            QCOMPARE(dialog.Note()->text(), QStringLiteral("Noch kein Puzzle gespielt."));
            QVERIFY(!dialog.ClearButton()->isEnabled());
        }));
    }
};

QTEST_MAIN(ResultsTest)
#include "test_results.moc"
