#pragma once
// The row "Puzzle des Tages" of the statistics, from the record of results:
// played, solved, without help, the best and the median time, and the two
// streaks. A streak is a run of dates whose puzzle was solved on its date
// (by the local calendar), one after the other. It is computed from the
// record's dates every time and never stored, so a clock set back or another
// time zone never loses a result. No Qt here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Date.h"
#include "model/Record.h"

struct TDailyRow {
    int Played = 0;
    int Solved = 0;
    int WithoutHelp = 0;
    std::optional<std::int64_t> Best;   // milliseconds
    std::optional<std::int64_t> Median; // as the other rows' median
    int Current = 0;  // "Tage in Folge": the run that ends today or yesterday (or later: a clock set back)
    int Longest = 0;  // "Längste Serie"
    friend bool operator==(const TDailyRow&, const TDailyRow&) = default;
};

// The local date of a line's moment (When, in UTC); nothing when it has none.
using TLocalDateOf = std::function<std::optional<TDate>(std::string_view when)>;

// Over the lines with a day's date. A date's puzzle solved on a later date
// counts as solved but not for the streaks; solved on its date or before it
// (a clock set back), it counts.
TDailyRow DailyStatistics(const std::vector<TResult>& results, const TDate& today, const TLocalDateOf& localDateOf);

// The best solved time of the days' puzzles so far, none before the first.
std::optional<std::int64_t> DailyBestTime(const std::vector<TResult>& results);
