// "Menü" > "Puzzle des Tages" in the real window: the item and Ctrl+T play
// the day's code from the archive as a code's puzzle starts, it is said with
// its day, its solve is recorded with its date, the same code pasted is an
// ordinary game, and "Statistik" shows the days' row with its two streaks.

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "model/DailyPuzzle.h"
#include "model/Levels.h"
#include "ui/access/Announcer.h"
#include "ui/aids/StatisticsDialog.h"
#include "ui/text/HelpText.h"
#include "ui/text/Language.h"

namespace {

// The archive's line of a date, read from the data file itself.
QString ArchivedCode(const QDate& date)
{
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/data/daily-archive.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = date.toString(Qt::ISODate).toLatin1() + ' ';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(key.size()));
    }
    return {};
}

// The level of a weekday's puzzle as "Dieses Puzzle:" names it (Monday first).
QString WeekdayLevel(const QDate& date)
{
    // Sunday's is the week table's last.
    const QString sunday = QString::fromUtf8(LevelInfo(DailyWeek[6]).Name);
    const QString names[] = {"Leicht", "Mittel", "Mittel", "Schwer", "Schwer", "Sehr schwer", sunday};
    return names[date.dayOfWeek() - 1];
}

// "Donnerstag, 17. Dezember"
QString GermanDay(const QDate& date)
{
    const QString weekdays[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    const QString months[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return QStringLiteral("%1, %2. %3").arg(weekdays[date.dayOfWeek() - 1]).arg(date.day()).arg(months[date.month() - 1]);
}

} // namespace

class DailyWindowTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;
    QStringList said;
    QDate today;

    TMainWindow& Window() { return *opened.window; }
    QAction* Item() { return Window().findChild<QAction*>(QStringLiteral("Daily")); }

    // The board is today's puzzle, started as a code's puzzle starts, and said so.
    void IsTodays(int levelItem)
    {
        const QString code = ArchivedCode(today);
        QVERIFY(!code.isEmpty());
        QCOMPARE(ShownPosition(Window()).Cols, 10);
        QCOMPARE(ShownPosition(Window()).Rows, 9);
        QCOMPARE(Window().sizeGroup->ItemIndex(), 5);
        QCOMPARE(Window().levelGroup->ItemIndex(), levelItem);
        QCOMPARE(BoardNumbers(Window()), CodeNumbers(code));
        QCOMPARE(Window().ratingLabel->text(), WeekdayLevel(today));
        QCOMPARE(ShownGame(Window()).Placed(), 0);
        QVERIFY(ShownGame(Window()).Daily() == TDate({today.year(), today.month(), today.day()}));
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle des Tages, %1: 10 x 9, %2.")
                                       .arg(GermanDay(today), WeekdayLevel(today))});
        QVERIFY(opened.messages->Texts.isEmpty());
    }

private slots:
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QFileInfo(RecordPath()).absolutePath()).removeRecursively();
        today = QDate::currentDate();
        if (today < QDate(2026, 12, 1) || today > QDate(2036, 12, 31))
            QSKIP("the machine's clock is outside the archive's dates");
        QVERIFY(opened.Open(7));
        said.clear();
        connect(Window().findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [this](const QString& sentence) { said << sentence; });
    }
    void cleanup() { opened.Close(); }

    // The item in "Menü", with its key beside it; Ctrl+T from the board, a
    // button and a list, as the other keys answer anywhere in the window.
    void itemAndKey_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("levelItem");
        QTest::newRow("the item") << QString() << 0;
        QTest::newRow("Ctrl+T on the board") << "boardView" << 2;
        QTest::newRow("Ctrl+T on a button") << "newPuzzleButton" << 4;
        QTest::newRow("Ctrl+T in a list") << "usedList" << 1;
    }
    void itemAndKey()
    {
        QFETCH(QString, focus);
        QFETCH(int, levelItem);
        QCOMPARE(Item()->text(), QStringLiteral("Puzzle des Tages"));
        QCOMPARE(Item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QVERIFY(Window().findChild<QMenu*>(QStringLiteral("GameMenu"))->actions().contains(Item()));
        Window().levelGroup->SetItemIndex(levelItem);
        said.clear();
        if (focus.isEmpty()) {
            Item()->trigger();
        } else {
            QWidget* target = Window().findChild<QWidget*>(focus);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
        }
        IsTodays(levelItem);
    }

    // Ctrl+T again on today's unfinished puzzle keeps it as it lies and says
    // it again; once solved, it deals the day's puzzle anew.
    void againKeepsTheGame()
    {
        Item()->trigger();
        const Covering covering = CoveringOf(Window());
        QVERIFY(!covering.empty());
        const Placement& first = covering.front();
        LayByKeys(Window(), first.c1, first.r1, first.c2, first.r2);
        QCOMPARE(ShownGame(Window()).Placed(), 1);
        said.clear();
        QTest::keyClick(Window().boardView, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(ShownGame(Window()).Placed(), 1);
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle des Tages, %1: 10 x 9, %2.")
                                       .arg(GermanDay(today), WeekdayLevel(today))});
    }

    // A day of the archive that is not today, as --puzzle-of-the-day's start
    // and a resumed game give it: said with its own day.
    void anotherDay()
    {
        QVERIFY(Window().StartDaily({2026, 12, 17}));
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle des Tages, Donnerstag, 17. Dezember: 10 x 9, Schwer.")});
        QCOMPARE(BoardNumbers(Window()), CodeNumbers(ArchivedCode(QDate(2026, 12, 17))));
        said.clear();
        QVERIFY(!Window().StartDaily({2037, 1, 1}));
        QVERIFY(ShownGame(Window()).Daily() == TDate({2026, 12, 17}));
        QVERIFY(said.isEmpty());
    }

    // Solved, its line carries the day's date and the day's level; the same
    // code pasted is an ordinary game, whose line has no date.
    void solvedWithItsDate()
    {
        Item()->trigger();
        for (const Placement& p : CoveringOf(Window()))
            LayByKeys(Window(), p.c1, p.r1, p.c2, p.r2);
        QVERIFY(ShownGame(Window()).Complete());
        const QStringList lines = RecordFileLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QStringLiteral(" size=10x9 ")), qPrintable(lines[0]));
        QVERIFY2(lines[0].endsWith(QStringLiteral(" daily=") + today.toString(Qt::ISODate)), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(QStringLiteral(" solved=1 ")), qPrintable(lines[0]));

        QGuiApplication::clipboard()->setText(ArchivedCode(today));
        QTest::keyClick(Window().boardView, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!ShownGame(Window()).Daily());
        QCOMPARE(BoardNumbers(Window()), CodeNumbers(ArchivedCode(today)));
        for (const Placement& p : CoveringOf(Window()))
            LayByKeys(Window(), p.c1, p.r1, p.c2, p.r2);
        const QStringList after = RecordFileLines();
        QCOMPARE(after.size(), 2);
        QVERIFY2(!after[1].contains(QStringLiteral("daily")), qPrintable(after[1]));
    }

    // In English: the item, the sentence with its day, and the help's week.
    void english()
    {
        opened.Close();
        QVERIFY(InstallLanguage(QStringLiteral("en")));
        QVERIFY(opened.Open(7));
        said.clear();
        connect(Window().findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [this](const QString& sentence) { said << sentence; });
        const QString item = Item()->text();
        QVERIFY(Window().StartDaily({2026, 12, 17}));
        const QString help = HelpText();
        const QString sunday = LevelName(DailyWeek[6]);
        opened.Close();
        QVERIFY(InstallLanguage(QStringLiteral("de")));
        QCOMPARE(item, QStringLiteral("Puzzle of the day"));
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle of the day, Thursday, 17 December: 10 x 9, Hard.")});
        QVERIFY2(help.endsWith(QStringLiteral("Monday Easy, Tuesday and Wednesday Medium, Thursday and Friday Hard, "
                                              "Saturday Very hard, Sunday %1. Solved on its day, it counts for the "
                                              "streak in the statistics.")
                                   .arg(sunday)),
                 qPrintable(help));
    }

    // "Statistik": the days' row first, with played, solved, without help,
    // best and median, and the streaks; the size rows leave the streaks empty.
    void statisticsRow()
    {
        const auto line = [](const QDate& day, const QDate& on, int ms, int hint, int solved) {
            return QStringLiteral("when=%1T12:00:00Z size=10x9 level=schwer ms=%2 solved=%3 hint=%4 undo=0 daily=%5\n")
                .arg(on.toString(Qt::ISODate))
                .arg(ms)
                .arg(solved)
                .arg(hint)
                .arg(day.toString(Qt::ISODate))
                .toUtf8();
        };
        // Four days before yesterday, a gap, then the day before yesterday
        // solved a day late, and yesterday and today in time.
        QByteArray record;
        for (int back = 7; back >= 4; --back)
            record += line(today.addDays(-back), today.addDays(-back), 60000 * back, 0, 1);
        record += line(today.addDays(-2), today.addDays(-1), 30000, 1, 1);
        record += line(today.addDays(-1), today.addDays(-1), 90000, 0, 0);
        record += line(today.addDays(-1), today.addDays(-1), 45000, 0, 1);
        record += line(today, today, 20000, 0, 1);
        record += "when=2026-12-17T12:00:00Z size=6x5 level=zufall ms=5000 solved=1 hint=0 undo=0\n";
        QVERIFY(WriteRecord(record));

        QList<QStringList> table;
        QStringList headers;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<TStatisticsDialog*>(QApplication::activeModalWidget())) {
                const QTableWidget& t = *dialog->Table();
                for (int c = 0; c < t.columnCount(); ++c)
                    headers << t.horizontalHeaderItem(c)->text();
                for (int r = 0; r < t.rowCount(); ++r) {
                    QStringList row;
                    for (int c = 0; c < t.columnCount(); ++c)
                        row << t.item(r, c)->text();
                    table << row;
                }
                dialog->accept();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        Window().findChild<QAction*>(QStringLiteral("Statistics"))->trigger();
        QCOMPARE(headers, (QStringList{"Größe", "Schwierigkeit", "Gespielt", "Gelöst", "Ohne Hilfe", "Bestzeit", "Median",
                                       "Serie", "Tage in Folge", "Längste Serie"}));
        QCOMPARE(table.size(), 2);
        // Eight played, seven solved, six without help; times 7:00 6:00 5:00
        // 4:00 0:30 0:45 0:20: best 0:20, median 4:00; in time: the four
        // days, then yesterday and today (the late one breaks the run).
        QCOMPARE(table[0], (QStringList{"10 x 9", "Puzzle des Tages", "8", "7", "6", "0:20", "4:00", "", "2", "4"}));
        QCOMPARE(table[1], (QStringList{"6 x 5", "Zufall", "1", "1", "1", "0:05", "0:05", "1", "", ""}));
    }
};

QTEST_MAIN(DailyWindowTest)
#include "test_daily_window.moc"
