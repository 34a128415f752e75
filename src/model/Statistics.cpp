/*
 * Turns the list of results into one table row per size and level, and finds the best time for a
 * single size and level. Statistics gathers counts and solved times in two maps under the same
 * key, then works out best and median once all results are in. Both functions pass over days'
 * puzzles and take times from solved games only.
 */
#include "model/Statistics.h"

#include <algorithm>
#include <map>
#include <tuple>

std::vector<TStatisticsRow> Statistics(const std::vector<TResult>& results)
{
    // Rows is the size's order (a size is its rows plus one column); the
    // levels' own order follows the enumeration, "Zufall" first.
    using Key = std::tuple<std::int32_t, std::int32_t, int>;
    std::map<Key, TStatisticsRow> rows;
    std::map<Key, std::vector<std::int64_t>> times;
    for (const TResult& result : results) {
        if (result.Daily)
            continue;
        const Key key{result.Rows, result.Cols, static_cast<int>(result.Level)};
        TStatisticsRow& row = rows[key];
        row.Cols = result.Cols;
        row.Rows = result.Rows;
        row.Level = result.Level;
        ++row.Played;
        if (!result.Solved) {
            // The run depends on the results being in the order played: solved, solved, unsolved,
            // solved gives 1.
            row.Run = 0;
            continue;
        }
        ++row.Solved;
        ++row.Run;
        if (!result.Hint)
            ++row.WithoutHelp;
        times[key].push_back(result.Milliseconds);
    }
    std::vector<TStatisticsRow> table;
    for (auto& [key, row] : rows) {
        // Where nothing was solved this list is empty, and Best and Median stay unset.
        std::vector<std::int64_t>& solved = times[key];
        if (!solved.empty()) {
            std::sort(solved.begin(), solved.end());
            row.Best = solved.front();
            const std::size_t half = solved.size() / 2;
            // Times 10, 20, 31 and 40 give (20 + 31) / 2 = 25.
            row.Median = solved.size() % 2 == 1 ? solved[half] : (solved[half - 1] + solved[half]) / 2;
        }
        table.push_back(row);
    }
    return table;
}

std::optional<std::int64_t> BestTime(const std::vector<TResult>& results, std::int32_t cols, std::int32_t rows,
                                     TLevel level)
{
    std::optional<std::int64_t> best;
    for (const TResult& result : results)
        if (result.Solved && !result.Daily && result.Cols == cols && result.Rows == rows && result.Level == level &&
            (!best || result.Milliseconds < *best))
            best = result.Milliseconds;
    return best;
}
