// The puzzle of the day in the model: the calendar's dates, the week's
// levels, the archive's reader, and the statistics row with its two
// streaks, computed from a table of record lines.

#include <QTest>

#include <string>

#include "model/DailyPuzzle.h"
#include "model/DailyStatistics.h"
#include "model/Statistics.h"

// Checks the date functions first, since the rest builds on them: text to date and back, date to
// day number and back, and the weekday. On these stand the level of a date and the archive, which
// maps an unbroken run of dates to codes. The statistics tests write record lines, read them with
// ReadRecord and hand the results to DailyStatistics with a "today" and a function giving the
// local date of a UTC moment. Both are passed in, so no test depends on the machine's clock or
// time zone.
Q_DECLARE_METATYPE(TLevel)

namespace {

TDate D(const char* text)
{
    // For dates known to be good: value() throws on text that ReadDate refuses, so tests of bad
    // dates call ReadDate themselves.
    return ReadDate(text).value();
}

// The local date of a line's UTC moment, in a zone of a fixed offset in hours.
TLocalDateOf ZoneOf(int hours)
{
    return [hours](std::string_view when) -> std::optional<TDate> {
        const std::optional<TDate> day = ReadDate(when.substr(0, 10));
        // The length is checked before the hour is cut out below, as substr would throw on a text
        // that ends before position 11.
        if (!day || when.size() != 20)
            return std::nullopt;
        // Whole hours are enough, since an offset of full hours leaves the minutes alone. 23:30 at
        // +1 gives 24 and so the next day; 02:00 at -5 gives -3 and so the day before. The date
        // moves by one day at most, so the offset must stay within a day.
        const int hour = std::stoi(std::string(when.substr(11, 2))) + hours;
        return AddDays(*day, hour < 0 ? -1 : hour >= 24 ? 1 : 0);
    };
}

} // namespace

class DailyTest : public QObject {
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void notDates_data();
    void notDates();
    void daysWalkTheCalendar();
    void week_data();
    void week();
    void archiveReader();
    void archiveRefused_data();
    void archiveRefused();
    void recordKeepsTheDate();
    void streaks_data();
    void streaks();
    void dailyRowApart();
};

// Day numbers and weekdays from Python's datetime, an independent calendar.
void DailyTest::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("day");
    // Weekdays count from 0 for Monday: the epoch, a Thursday, has 3.
    QTest::addColumn<int>("weekday");
    QTest::newRow("epoch") << "1970-01-01" << qint64(0) << 3;
    QTest::newRow("day before the epoch") << "1969-12-31" << qint64(-1) << 2;
    // 2000 is divisible by 400 and so has a 29 February: 10957 days up to its January, then 31 and
    // 29, make 11017. Without the leap day it would be 11016.
    QTest::newRow("leap day of a century year") << "2000-03-01" << qint64(11017) << 2;
    QTest::newRow("archive's first") << "2026-12-01" << qint64(20788) << 1;
    QTest::newRow("a Thursday") << "2026-12-17" << qint64(20804) << 3;
    QTest::newRow("leap day") << "2028-02-29" << qint64(21243) << 1;
    QTest::newRow("archive's last") << "2036-12-31" << qint64(24471) << 2;
}

void DailyTest::dates()
{
    QFETCH(QString, text);
    QFETCH(qint64, day);
    QFETCH(int, weekday);
    const TDate date = D(qPrintable(text));
    QCOMPARE(WriteDate(date), text.toStdString());
    QCOMPARE(DayNumber(date), day);
    QCOMPARE(Weekday(date), weekday);
    QVERIFY(DateOfDay(day) == date);
}

void DailyTest::notDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no leap year") << "2027-02-29";
    // 2100 is divisible by 100 but not by 400, so a plain test for every fourth year would let
    // this through.
    QTest::newRow("century without leap") << "2100-02-29";
    QTest::newRow("31 November") << "2026-11-31";
    QTest::newRow("month 13") << "2026-13-01";
    QTest::newRow("day 0") << "2026-12-00";
    // Ten characters long like a good date, as are the slashes and the sign below, so a check of
    // the length alone does not catch them.
    QTest::newRow("one digit") << "2026-1-017";
    QTest::newRow("slashes") << "2026/12/17";
    QTest::newRow("sign") << "+026-12-17";
    QTest::newRow("time after it") << "2026-12-17T00";
    QTest::newRow("year 0") << "0000-01-01";
}

void DailyTest::notDates()
{
    QFETCH(QString, text);
    QVERIFY(!ReadDate(text.toStdString()));
}

// Day after day from 2026 to 2037, each the next by a plain month table.
void DailyTest::daysWalkTheCalendar()
{
    TDate expected{2026, 1, 1};
    // The day number is taken from the date once, at the start, and then only counted up. The date
    // beside it is moved on by the table below, so an error in either conversion shows on the
    // first day it touches.
    for (std::int64_t day = DayNumber(expected); expected.Year < 2038; ++day) {
        QVERIFY2(DateOfDay(day) == expected, WriteDate(DateOfDay(day)).c_str());
        QCOMPARE(DayNumber(expected), day);
        const bool leap = expected.Year % 4 == 0;  // no century year in the walk
        const int length[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The length is looked up for the month before it moves on. 31 December 2026 becomes day
        // 32, which is over 31, so the day goes back to 1, the month reaches 13 and goes back to
        // 1, and the year becomes 2027.
        if (++expected.Day > length[expected.Month - 1]) {
            expected.Day = 1;
            if (++expected.Month > 12) {
                expected.Month = 1;
                ++expected.Year;
            }
        }
    }
}

void DailyTest::week_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<TLevel>("level");
    // The first seven rows are one whole week, Monday to Sunday; the last two show that the level
    // follows the weekday in other years too.
    QTest::newRow("Monday") << "2026-12-14" << TLevel::Leicht;
    QTest::newRow("Tuesday") << "2026-12-15" << TLevel::Mittel;
    QTest::newRow("Wednesday") << "2026-12-16" << TLevel::Mittel;
    QTest::newRow("Thursday") << "2026-12-17" << TLevel::Schwer;
    QTest::newRow("Friday") << "2026-12-18" << TLevel::Schwer;
    QTest::newRow("Saturday") << "2026-12-19" << TLevel::SehrSchwer;
    QTest::newRow("Sunday") << "2026-12-20" << TLevel::Extrem;
    QTest::newRow("Monday in a leap year") << "2028-02-28" << TLevel::Leicht;
    QTest::newRow("Sunday at the archive's end") << "2036-12-28" << TLevel::Extrem;
}

void DailyTest::week()
{
    QFETCH(QString, date);
    QFETCH(TLevel, level);
    QCOMPARE(DailyLevel(D(qPrintable(date))), level);
}

void DailyTest::archiveReader()
{
    // One text holds several line forms: a plain end, a carriage return, an empty line, and a last
    // line without a line break. The dates run over the year's end, and the codes are no real
    // puzzles, so the reader takes them as they are.
    const std::optional<TDailyArchive> archive =
        TDailyArchive::Read("2026-12-30 5x4:a\n2026-12-31 5x4:b\r\n\n2027-01-01 5x4:c\n2027-01-02 5x4:d");
    QVERIFY(archive);
    // The empty line is passed over and not counted as a day.
    QCOMPARE(archive->Size(), std::size_t(4));
    QVERIFY(archive->First() == D("2026-12-30"));
    QVERIFY(archive->Last() == D("2027-01-02"));
    // A missing date turns into an empty text here, which fails the comparison instead of
    // throwing.
    QCOMPARE(archive->CodeOf(D("2026-12-30")).value_or(""), std::string("5x4:a"));
    QCOMPARE(archive->CodeOf(D("2026-12-31")).value_or(""), std::string("5x4:b"));
    QCOMPARE(archive->CodeOf(D("2027-01-02")).value_or(""), std::string("5x4:d"));
    QVERIFY(!archive->CodeOf(D("2026-12-29")));
    QVERIFY(!archive->CodeOf(D("2027-01-03")));
    // Put together field by field, since D would throw on 30 February; a date that is none has no
    // code either.
    QVERIFY(!archive->CodeOf(TDate{2027, 2, 30}));
}

void DailyTest::archiveRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // Each date must be the day after the one before it. A single line that breaks this, or lacks
    // its date or code, refuses the whole archive, not just that line.
    QTest::newRow("a day left out") << "2026-12-01 a\n2026-12-03 b\n";
    QTest::newRow("a day twice") << "2026-12-01 a\n2026-12-01 b\n";
    QTest::newRow("back in time") << "2026-12-02 a\n2026-12-01 b\n";
    QTest::newRow("no code") << "2026-12-01 a\n2026-12-02\n";
    QTest::newRow("no date") << "2026-12-01 a\n10x9:1\n";
    QTest::newRow("not a date") << "2026-02-30 a\n";
}

void DailyTest::archiveRefused()
{
    QFETCH(QString, text);
    QVERIFY(!TDailyArchive::Read(text.toStdString()));
}

// The date is the line's last field; lines without it read as before, and a
// line with a date that is none cannot be read.
void DailyTest::recordKeepsTheDate()
{
    const std::string line = "when=2026-12-17T18:05:12Z size=10x9 level=schwer ms=192345 solved=1 hint=0 undo=3 daily=2026-12-17";
    const std::optional<TResult> read = ParseResultLine(line);
    QVERIFY(read);
    QVERIFY(read->Daily == D("2026-12-17"));
    // Writing gives back exactly the text that was read, including the order of the fields.
    QCOMPARE(ResultLine(*read), line);
    // Cut at the blank before the field, so that the older form of the line has no blank left at
    // its end.
    const std::optional<TResult> plain = ParseResultLine(line.substr(0, line.find(" daily=")));
    QVERIFY(plain);
    QVERIFY(!plain->Daily);
    QVERIFY(ResultLine(*plain).find("daily") == std::string::npos);
    // Makes the date 2026-12-32. The whole line is refused, instead of being kept as a game
    // without a date.
    QVERIFY(!ParseResultLine(line.substr(0, line.size() - 2) + "32"));
    // A field given twice refuses the line, even though both dates are good ones.
    QVERIFY(!ParseResultLine(line + " daily=2026-12-18"));
    // Its place among the fields does not matter.
    QVERIFY(ParseResultLine("daily=2026-12-17 " + line.substr(0, line.find(" daily="))));
}

// Rows of record lines, one line per ';'-separated entry: "DATE/WHEN/S/H/MS",
// the day's date, the moment of the line in UTC, solved, hint, time.
void DailyTest::streaks_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("zone");  // the local zone's offset from UTC in hours
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("solved");
    QTest::addColumn<int>("withoutHelp");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("longest");

    QTest::newRow("nothing played") << "" << "2026-12-17" << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("today alone") << "2026-12-17/2026-12-17T09:00:00Z/1/0/1000" << "2026-12-17" << 0 << 1 << 1 << 1 << 1 << 1;
    // The hint on the 16th lowers the count without help to 2, but the run stays 3: a puzzle
    // solved with help still counts for it.
    QTest::newRow("three days up to today")
        << "2026-12-15/2026-12-15T09:00:00Z/1/0/1000;2026-12-16/2026-12-16T09:00:00Z/1/1/1000;"
           "2026-12-17/2026-12-17T09:00:00Z/1/0/1000"
        << "2026-12-17" << 0 << 3 << 3 << 2 << 3 << 3;
    // Today's puzzle is not solved yet but still can be, so a run that ends yesterday is current.
    QTest::newRow("up to yesterday still runs")
        << "2026-12-15/2026-12-15T09:00:00Z/1/0/1000;2026-12-16/2026-12-16T09:00:00Z/1/0/1000"
        << "2026-12-17" << 0 << 2 << 2 << 2 << 2 << 2;
    QTest::newRow("the day before yesterday ends it")
        << "2026-12-14/2026-12-14T09:00:00Z/1/0/1000;2026-12-15/2026-12-15T09:00:00Z/1/0/1000"
        << "2026-12-17" << 0 << 2 << 2 << 2 << 0 << 2;
    // The 1st to the 3rd make a run of 3, the missing 4th ends it, and the 5th and 6th make the
    // current run of 2.
    QTest::newRow("a gap: the longest before it")
        << "2026-12-01/2026-12-01T09:00:00Z/1/0/1;2026-12-02/2026-12-02T09:00:00Z/1/0/1;"
           "2026-12-03/2026-12-03T09:00:00Z/1/0/1;2026-12-05/2026-12-05T09:00:00Z/1/0/1;"
           "2026-12-06/2026-12-06T09:00:00Z/1/0/1"
        << "2026-12-06" << 0 << 5 << 5 << 5 << 2 << 3;
    QTest::newRow("a day left unsolved breaks the run")
        << "2026-12-15/2026-12-15T09:00:00Z/1/0/1;2026-12-16/2026-12-16T09:00:00Z/0/0/1;"
           "2026-12-17/2026-12-17T09:00:00Z/1/0/1"
        << "2026-12-17" << 0 << 3 << 2 << 2 << 1 << 1;
    // Played counts lines, not dates, and so is 3; the unsolved line does no harm to a date that
    // is solved by another.
    QTest::newRow("a day unsolved, then solved the same day")
        << "2026-12-16/2026-12-16T09:00:00Z/1/0/1;2026-12-17/2026-12-17T08:00:00Z/0/0/1;"
           "2026-12-17/2026-12-17T09:00:00Z/1/0/1"
        << "2026-12-17" << 0 << 3 << 2 << 2 << 2 << 2;
    // Solved is 3 for the three lines, while the run is 2 for the two dates.
    QTest::newRow("a date solved twice counts once in the run")
        << "2026-12-16/2026-12-16T09:00:00Z/1/0/5000;2026-12-16/2026-12-16T10:00:00Z/1/1/3000;"
           "2026-12-17/2026-12-17T09:00:00Z/1/0/4000"
        << "2026-12-17" << 0 << 3 << 3 << 2 << 2 << 2;
    // The puzzle of the 16th was solved on the 17th. It counts as solved, but leaves a gap between
    // the 15th and the 17th, so both runs are 1.
    QTest::newRow("a date solved late: solved, but no run")
        << "2026-12-15/2026-12-15T09:00:00Z/1/0/1;2026-12-16/2026-12-17T09:00:00Z/1/0/1;"
           "2026-12-17/2026-12-17T10:00:00Z/1/0/1"
        << "2026-12-17" << 0 << 3 << 3 << 3 << 1 << 1;
    // At +1 the moment 23:30 on the 16th is 00:30 on the 17th, a day late, so only the 17th is
    // left in the run.
    QTest::newRow("late by the zone, in time by UTC")
        << "2026-12-16/2026-12-16T23:30:00Z/1/0/1;2026-12-17/2026-12-17T09:00:00Z/1/0/1"
        << "2026-12-17" << 1 << 2 << 2 << 2 << 1 << 1;
    // At -5 the moment 02:00 on the 17th is 21:00 on the 16th, which is in time, so the run is 2.
    QTest::newRow("in time by the zone, late by UTC")
        << "2026-12-16/2026-12-17T02:00:00Z/1/0/1;2026-12-17/2026-12-17T09:00:00Z/1/0/1"
        << "2026-12-17" << -5 << 2 << 2 << 2 << 2 << 2;
    // The run up to the 18th stays current although today is the 10th: only a last day further
    // back than yesterday ends it.
    QTest::newRow("the clock set back: today before the record's dates")
        << "2026-12-16/2026-12-16T09:00:00Z/1/0/1;2026-12-17/2026-12-17T09:00:00Z/1/0/1;"
           "2026-12-18/2026-12-18T09:00:00Z/1/0/1"
        << "2026-12-10" << 0 << 3 << 3 << 3 << 3 << 3;
    QTest::newRow("the clock set back: a day solved before its date counts")
        << "2026-12-16/2026-12-16T09:00:00Z/1/0/1;2026-12-17/2026-12-15T09:00:00Z/1/0/1"
        << "2026-12-15" << 0 << 2 << 2 << 2 << 2 << 2;
    QTest::newRow("lines out of order")
        << "2026-12-17/2026-12-17T09:00:00Z/1/0/1;2026-12-15/2026-12-15T09:00:00Z/1/0/1;"
           "2026-12-16/2026-12-16T09:00:00Z/1/0/1"
        << "2026-12-18" << 0 << 3 << 3 << 3 << 3 << 3;
    // Two runs: 31 December with 1 January, then 28 February to 2 March. The second is 3 days long
    // because 2027 has no 29 February.
    QTest::newRow("over a month's and a year's end")
        << "2026-12-31/2026-12-31T09:00:00Z/1/0/1;2027-01-01/2027-01-01T09:00:00Z/1/0/1;"
           "2027-02-28/2027-02-28T09:00:00Z/1/0/1;2027-03-01/2027-03-01T09:00:00Z/1/0/1;"
           "2027-03-02/2027-03-02T09:00:00Z/1/0/1"
        << "2027-03-03" << 0 << 5 << 5 << 5 << 3 << 3;
}

void DailyTest::streaks()
{
    QFETCH(QString, lines);
    QFETCH(QString, today);
    QFETCH(int, zone);
    QFETCH(int, played);
    QFETCH(int, solved);
    QFETCH(int, withoutHelp);
    QFETCH(int, current);
    QFETCH(int, longest);
    std::string text;
    // Skipping empty parts lets the "nothing played" row yield no entry at all, rather than one
    // without fields.
    for (const QString& entry : lines.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(QLatin1Char('/'));
        // The entry's fields go into the line in another order: f[0] is the puzzle's date and
        // lands last, f[1] the moment and f[4] the time.
        text += QStringLiteral("when=%1 size=10x9 level=schwer ms=%2 solved=%3 hint=%4 undo=0 daily=%5\n")
                    .arg(f[1], f[4], f[2], f[3], f[0])
                    .toStdString();
    }
    // An ordinary game among them counts in none of it.
    text += "when=2026-12-17T12:00:00Z size=10x9 level=schwer ms=10 solved=1 hint=0 undo=0\n";
    const TRecord record = ReadRecord(text);
    // A line that cannot be read is left out and only counted, so without this check a slip in a
    // table row would look like a wrong statistic.
    QCOMPARE(record.Skipped, 0);
    const TDailyRow row = DailyStatistics(record.Results, D(qPrintable(today)), ZoneOf(zone));
    QCOMPARE(row.Played, played);
    QCOMPARE(row.Solved, solved);
    QCOMPARE(row.WithoutHelp, withoutHelp);
    QCOMPARE(row.Current, current);
    QCOMPARE(row.Longest, longest);
}

// The times of the days' puzzles make the row's best and median, and stay
// out of the rows by size and level, whose best time they leave alone.
void DailyTest::dailyRowApart()
{
    const TRecord record = ReadRecord(
        "when=2026-12-16T09:00:00Z size=10x9 level=schwer ms=5000 solved=1 hint=0 undo=0\n"
        "when=2026-12-17T09:00:00Z size=10x9 level=schwer ms=3000 solved=1 hint=0 undo=0 daily=2026-12-17\n"
        "when=2026-12-18T09:00:00Z size=10x9 level=schwer ms=4000 solved=1 hint=0 undo=0 daily=2026-12-18\n"
        "when=2026-12-18T09:00:00Z size=10x9 level=schwer ms=9000 solved=0 hint=0 undo=0 daily=2026-12-18\n");
    QCOMPARE(record.Skipped, 0);
    const TDailyRow row = DailyStatistics(record.Results, D("2026-12-18"), ZoneOf(0));
    // The unsolved 9000 stays out of both times: the median of 3000 and 4000 is 3500, where with
    // 9000 among them it would be 4000.
    QCOMPARE(row.Best, std::optional<std::int64_t>(3000));
    QCOMPARE(row.Median, std::optional<std::int64_t>(3500));
    QCOMPARE(DailyBestTime(record.Results), std::optional<std::int64_t>(3000));
    const std::vector<TStatisticsRow> rows = Statistics(record.Results);
    // The daily lines share size and level with the ordinary game, so a row that took them in
    // would show more than one game played and a best time of 3000.
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].Played, 1);
    QCOMPARE(rows[0].Best, std::optional<std::int64_t>(5000));
    QCOMPARE(BestTime(record.Results, 10, 9, TLevel::Schwer), std::optional<std::int64_t>(5000));
}

QTEST_APPLESS_MAIN(DailyTest)
#include "test_daily.moc"
