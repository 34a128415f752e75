#pragma once
// A day of the calendar, without a time or a zone: the puzzle of the day is
// one a date. Days are counted from 1970-01-01 so that the day before and
// after, and a run of days, are plain arithmetic. No Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TDate {
    std::int32_t Year = 1970;
    std::int32_t Month = 1;  // 1 to 12
    std::int32_t Day = 1;    // 1 to the month's last
    friend bool operator==(const TDate&, const TDate&) = default;
    friend auto operator<=>(const TDate&, const TDate&) = default;
};

// Whether the fields name a day of the Gregorian calendar (years 1 to 9999).
bool IsDate(const TDate& date);
// "YYYY-MM-DD", exactly: four, two and two digits, a real day.
std::optional<TDate> ReadDate(std::string_view text);
std::string WriteDate(const TDate& date);

// The days since 1970-01-01 (negative before it), and back.
std::int64_t DayNumber(const TDate& date);
TDate DateOfDay(std::int64_t day);
inline TDate AddDays(const TDate& date, std::int64_t days) { return DateOfDay(DayNumber(date) + days); }

// 0 for Monday to 6 for Sunday.
int Weekday(const TDate& date);
