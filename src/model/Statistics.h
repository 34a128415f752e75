#pragma once
// How the player is doing, per board size and level, from the record of
// results: played, solved, solved without a hint, the best and the median of
// the solved times, and the run of solved puzzles up to the latest. No Qt here.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Record.h"

struct TStatisticsRow {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    TLevel Level = TLevel::None; // None: "Zufall"
    int Played = 0;
    int Solved = 0;
    int WithoutHelp = 0;          // solved without "Tipp"
    std::optional<std::int64_t> Best;   // milliseconds, none before the first solved
    std::optional<std::int64_t> Median; // of the solved times; of two middle ones their mean, rounded down
    int Run = 0;                  // solved one after the other, up to the latest played
    friend bool operator==(const TStatisticsRow&, const TStatisticsRow&) = default;
};

// One row per size and level that has been played, by size, then level. A
// day's puzzle counts in a row of its own (DailyStatistics), not in these.
std::vector<TStatisticsRow> Statistics(const std::vector<TResult>& results);

// The best solved time so far at a size and level, none before the first;
// days' puzzles not counted.
std::optional<std::int64_t> BestTime(const std::vector<TResult>& results, std::int32_t cols, std::int32_t rows,
                                     TLevel level);
