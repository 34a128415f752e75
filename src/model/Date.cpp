/*
 * Checks, reads and writes calendar dates and maps them to day numbers, with 1970-01-01 as day 0.
 * DayNumber and DateOfDay undo each other, so steps between dates and weekdays become plain
 * integer arithmetic.
 */
#include "model/Date.h"

#include <charconv>

namespace {

bool LeapYear(std::int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month)
{
    static constexpr std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be from 1 to 12; IsDate tests it before it calls this.
    return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

bool Digits(std::string_view text, std::int32_t& value)
{
    // from_chars alone would accept a leading minus and stop quietly at a later non-digit.
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

} // namespace

bool IsDate(const TDate& date)
{
    return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= DaysInMonth(date.Year, date.Month);
}

std::optional<TDate> ReadDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    TDate date;
    if (!Digits(text.substr(0, 4), date.Year) || !Digits(text.substr(5, 2), date.Month) ||
        !Digits(text.substr(8, 2), date.Day) || !IsDate(date))
        return std::nullopt;
    return date;
}

std::string WriteDate(const TDate& date)
{
    char text[16];
    // Writes two digits with leading zeros; the year goes in as two halves, 2026 as 20 and 26.
    const auto two = [](char* at, std::int32_t value) {
        at[0] = char('0' + value / 10 % 10);
        at[1] = char('0' + value % 10);
    };
    two(text, date.Year / 100);
    two(text + 2, date.Year % 100);
    text[4] = '-';
    two(text + 5, date.Month);
    text[7] = '-';
    two(text + 8, date.Day);
    return std::string(text, 10);
}

// The days from the civil date, counted in eras of 400 years (146097 days)
// from 0000-03-01, so that the leap day is the last of its year.
std::int64_t DayNumber(const TDate& date)
{
    const std::int64_t year = date.Year - (date.Month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.Month > 2 ? date.Month - 3 : date.Month + 9;
    // Days before a month counted from March: April (1) gives 155 / 5 = 31, May (2) gives 308 / 5
    // = 61.
    const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.Day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TDate DateOfDay(std::int64_t day)
{
    day += 719468;
    // Division truncates towards zero, so negative days are shifted first to round down: -1 gives
    // -146097 / 146097 = -1, not 0.
    const std::int64_t era = (day >= 0 ? day : day - 146096) / 146097;
    const std::int64_t dayOfEra = day - era * 146097;
    // Takes the leap days out before dividing by 365. The era's last day, 146096, gives 146096 -
    // 100 + 4 - 1 = 145999, thus year 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    TDate date;
    date.Day = static_cast<std::int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.Month = static_cast<std::int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.Year = static_cast<std::int32_t>(yearOfEra + era * 400 + (date.Month <= 2 ? 1 : 0));
    return date;
}

int Weekday(const TDate& date)
{
    // 1970-01-01 was a Thursday (3).
    const std::int64_t day = DayNumber(date);
    // Monday is 0. The added 7 keeps days before 1970 from going negative: day -1 gives (-1 + 7 +
    // 3) % 7 = 2, a Wednesday.
    return static_cast<int>(((day % 7) + 7 + 3) % 7);
}
