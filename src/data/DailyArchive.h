#pragma once
// Who owns what here: the data the game ships, read-only; the session starts
// a day's puzzle from it and the command line answers --daily from it.
//
// The archive of the puzzles of the day as the game ships it, in its
// resources (data/daily-archive.txt), and the local calendar's today.
// Qt Core only.

#include <QDate>

#include <optional>
#include <string>

#include "model/DailyPuzzle.h"

// Read once, on first use. Empty (no dates) only for a broken build, which
// test_daily_archive catches.
const TDailyArchive& DailyArchive();

// Today by the local calendar, as the clock has it now.
TDate Today();
TDate DateOf(const QDate& date);
QDate QDateOf(const TDate& date);

// The local date of a result line's moment ("2026-12-17T18:05:12Z", UTC).
std::optional<TDate> LocalDateOf(std::string_view when);
