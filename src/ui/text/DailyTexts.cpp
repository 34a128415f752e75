/*
 * Builds the texts of the day's puzzle, looking each one up through translate at the call, so a
 * language installed later shows from the next call on. Day writes a date out in words and Started
 * puts that into the announcement, while NoneToday takes its three dates from WriteDate through
 * Iso. Help reads the week's levels from DailyWeek and ends up as the last paragraph of HelpText.
 * No state is kept between calls.
 */
#include "ui/text/DailyTexts.h"

#include <QCoreApplication>

#include "model/DailyPuzzle.h"
#include "ui/aids/Difficulty.h"

namespace DailyTexts {
namespace {
QString Iso(const TDate& date)
{
    return QString::fromStdString(WriteDate(date));
}
} // namespace

QString MenuItem()
{
    return QCoreApplication::translate("Daily", "Puzzle des Tages");
}

// The source text equals MenuItem's; the third argument makes it an entry of its own in the
// translation files, so the two can be worded differently.
QString RowName()
{
    return QCoreApplication::translate("Daily", "Puzzle des Tages", "the row of the statistics");
}

QStringList StreakHeaders()
{
    return {QCoreApplication::translate("Daily", "Tage in Folge"), QCoreApplication::translate("Daily", "Längste Serie")};
}

QString Day(const TDate& date)
{
    // Monday comes first, so Weekday must give 0 for Monday up to 6 for Sunday. The array is not
    // static: a static one would keep the language of the first call.
    const QString weekdays[] = {
        QCoreApplication::translate("Daily", "Montag"),  QCoreApplication::translate("Daily", "Dienstag"),
        QCoreApplication::translate("Daily", "Mittwoch"), QCoreApplication::translate("Daily", "Donnerstag"),
        QCoreApplication::translate("Daily", "Freitag"), QCoreApplication::translate("Daily", "Samstag"),
        QCoreApplication::translate("Daily", "Sonntag")};
    const QString months[] = {
        QCoreApplication::translate("Daily", "Januar"),  QCoreApplication::translate("Daily", "Februar"),
        QCoreApplication::translate("Daily", "März"),    QCoreApplication::translate("Daily", "April"),
        QCoreApplication::translate("Daily", "Mai"),     QCoreApplication::translate("Daily", "Juni"),
        QCoreApplication::translate("Daily", "Juli"),    QCoreApplication::translate("Daily", "August"),
        QCoreApplication::translate("Daily", "September"), QCoreApplication::translate("Daily", "Oktober"),
        QCoreApplication::translate("Daily", "November"), QCoreApplication::translate("Daily", "Dezember")};
    // Months count from 1 and the array from 0: 17 December on a Thursday takes weekdays[3] and
    // months[11].
    return QCoreApplication::translate("Daily", "%1, %2. %3", "weekday, day of the month, month: Donnerstag, 17. Dezember")
        .arg(weekdays[Weekday(date)])
        .arg(date.Day)
        .arg(months[date.Month - 1]);
}

QString Started(const TDate& date, int cols, int rows, const QString& rating)
{
    return QCoreApplication::translate("Daily", "Puzzle des Tages, %1: %2 x %3, %4.")
        .arg(Day(date))
        .arg(cols)
        .arg(rows)
        .arg(rating);
}

QString NewBest()
{
    return QCoreApplication::translate("Daily", "Neue Bestzeit für das Puzzle des Tages.");
}

QString NoneToday(const TDate& today, const TDate& first, const TDate& last)
{
    return QCoreApplication::translate("Daily", "Für heute, %1, gibt es kein Puzzle des Tages. Es gibt sie für "
                                                "die Tage vom %2 bis zum %3.")
        .arg(Iso(today), Iso(first), Iso(last));
}

QString Help()
{
    // The index is the weekday with Monday as 0. Tuesday (1) also speaks for Wednesday and
    // Thursday (3) for Friday, so DailyWeek must hold equal levels in each of these pairs or the
    // sentence is wrong. The size 10 x 9 and the key are fixed words of the text and do not follow
    // a change elsewhere.
    const auto level = [](int weekday) { return LevelName(DailyWeek[static_cast<std::size_t>(weekday)]); };
    return QCoreApplication::translate("Daily",
                                       "Menü > Puzzle des Tages (Strg+T): jeden Tag ein Puzzle in 10 x 9, für alle "
                                       "Spieler dasselbe. Montag %1, Dienstag und Mittwoch %2, Donnerstag und "
                                       "Freitag %3, Samstag %4, Sonntag %5. An seinem Tag gelöst, zählt es für "
                                       "die Serie in der Statistik.")
        .arg(level(0), level(1), level(3), level(5), level(6));
}
} // namespace DailyTexts
