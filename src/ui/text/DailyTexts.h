#pragma once
// Every sentence of the puzzle of the day, in German, through Qt's
// translations: the item of "Menü", the announcement, the statistics' row
// and its two streaks, and the refusal on a day the archive has no puzzle for.

#include <QString>
#include <QStringList>

#include "model/Date.h"

namespace DailyTexts {
// The item of "Menü", and the row of "Statistik".
QString MenuItem();
QString RowName();
// The headers of the two streaks' columns: "Tage in Folge", "Längste Serie".
QStringList StreakHeaders();
// "Donnerstag, 17. Dezember"
QString Day(const TDate& date);
// Said when the day's puzzle is on the board: "Puzzle des Tages, Donnerstag,
// 17. Dezember: 10 x 9, Schwer."
QString Started(const TDate& date, int cols, int rows, const QString& rating);
// Said after the time of a day's puzzle solved faster than any before.
QString NewBest();
// The message when the archive has no puzzle for today (a clock far off).
QString NoneToday(const TDate& today, const TDate& first, const TDate& last);
// The help's paragraph: the item, its key and the week's levels.
QString Help();
} // namespace DailyTexts
