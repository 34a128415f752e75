/*
 * Finds a day's code by its distance from the archive's first date. Read stores just that date and
 * the codes, which works because it refuses text whose dates are not consecutive.
 */
#include "model/DailyPuzzle.h"

TLevel DailyLevel(const TDate& date)
{
    return DailyWeek[static_cast<std::size_t>(Weekday(date))];
}

std::optional<TDailyArchive> TDailyArchive::Read(std::string_view text)
{
    TDailyArchive archive;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const auto space = line.find(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        const std::optional<TDate> date = ReadDate(line.substr(0, space));
        const std::string_view code = line.substr(space + 1);
        if (!date || code.empty())
            return std::nullopt;
        // Last() is worked out from the number of codes, so the date is compared before this
        // line's code is added.
        if (archive.codes_.empty())
            archive.first_ = *date;
        else if (*date != AddDays(archive.Last(), 1))
            return std::nullopt;
        archive.codes_.emplace_back(code);
    }
    if (archive.codes_.empty())
        return std::nullopt;
    return archive;
}

std::optional<std::string> TDailyArchive::CodeOf(const TDate& date) const
{
    const std::int64_t place = DayNumber(date) - DayNumber(first_);
    // IsDate matters because DayNumber also accepts impossible dates: 2026-02-30 would count as
    // 2026-03-02.
    if (!IsDate(date) || place < 0 || place >= static_cast<std::int64_t>(codes_.size()))
        return std::nullopt;
    return codes_[static_cast<std::size_t>(place)];
}
