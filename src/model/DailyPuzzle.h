#pragma once
// The puzzle of the day: one 10 x 9 puzzle a date, the same for every player
// and every version. A seed would not last (the generator changes), so the
// days' codes come from an archive shipped with the game, made once and only
// ever extended at its end. No Qt here.
//
// The archive's text is one line a date, the dates one after the other:
//   2026-12-01 10x9:<90 digits>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Date.h"
#include "model/Levels.h"

inline constexpr std::int32_t DailyCols = 10;
inline constexpr std::int32_t DailyRows = 9;

// The week's levels, Monday first; scripts/daily-archive has the same list.
// The archive's Sundays were made anew once when Sunday became "Extrem"
// (--remake sunday), before anyone played from it.
inline constexpr std::array<TLevel, 7> DailyWeek{
    TLevel::Leicht, TLevel::Mittel, TLevel::Mittel, TLevel::Schwer, TLevel::Schwer, TLevel::SehrSchwer,
    TLevel::Extrem,
};

// The level of a date's puzzle, by its weekday.
TLevel DailyLevel(const TDate& date);

class TDailyArchive {
public:
    // Reads the archive's text; nothing when a line is not "DATE CODE", or a
    // date does not follow the one before. The codes themselves are read
    // (and checked) only when asked for.
    static std::optional<TDailyArchive> Read(std::string_view text);

    TDate First() const { return first_; }
    TDate Last() const { return AddDays(first_, static_cast<std::int64_t>(codes_.size()) - 1); }
    std::size_t Size() const { return codes_.size(); }
    // The code of a date's puzzle; nothing outside the archive.
    std::optional<std::string> CodeOf(const TDate& date) const;

private:
    TDate first_;
    std::vector<std::string> codes_;
};
