#include "model/DailyStatistics.h"

#include <algorithm>
#include <set>

TDailyRow DailyStatistics(const std::vector<TResult>& results, const TDate& today, const TLocalDateOf& localDateOf)
{
    TDailyRow row;
    std::vector<std::int64_t> times;
    std::set<std::int64_t> inTime; // day numbers solved on their date
    for (const TResult& result : results) {
        if (!result.Daily)
            continue;
        ++row.Played;
        if (!result.Solved)
            continue;
        ++row.Solved;
        if (!result.Hint)
            ++row.WithoutHelp;
        times.push_back(result.Milliseconds);
        const std::optional<TDate> solvedOn = localDateOf(result.When);
        if (solvedOn && *solvedOn <= *result.Daily)
            inTime.insert(DayNumber(*result.Daily));
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        row.Best = times.front();
        const std::size_t half = times.size() / 2;
        row.Median = times.size() % 2 == 1 ? times[half] : (times[half - 1] + times[half]) / 2;
    }
    int run = 0;
    std::int64_t previous = 0;
    for (const std::int64_t day : inTime) {
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        row.Longest = std::max(row.Longest, run);
    }
    // The run that ends at the latest date solved in time, while that date is
    // today or yesterday; a later one (the clock set back) keeps it too.
    if (!inTime.empty() && previous >= DayNumber(today) - 1)
        row.Current = run;
    return row;
}

std::optional<std::int64_t> DailyBestTime(const std::vector<TResult>& results)
{
    std::optional<std::int64_t> best;
    for (const TResult& result : results)
        if (result.Solved && result.Daily && (!best || result.Milliseconds < *best))
            best = result.Milliseconds;
    return best;
}
