/*
 * Converts results to lines of text and back. ResultLine joins the fields and AppendedText adds
 * the line breaks a growing file needs. In the other direction ReadRecord cuts the text at its
 * breaks and hands each non-blank line to ParseResultLine, which checks fields through the small
 * helpers at the top. A bad field rejects its whole line, so no partly read result reaches the
 * record.
 */
#include "model/Record.h"

#include "model/Puzzle.h"

#include <array>
#include <charconv>
#include <utility>

namespace {
// Far beyond any puzzle, so that no sum of times can overflow.
constexpr std::int64_t MaxMilliseconds = 100LL * 24 * 3600 * 1000;

// Reads a whole text as an unsigned decimal within lowest..highest. Leading zeros pass, so "05" is
// 5, while "12a" fails because parsing must reach the end. On false, value may already hold an
// out-of-range number, so callers must drop it.
template <typename T>
bool Number(std::string_view text, T& value, T lowest, T highest)
{
    if (text.empty() || text.size() > 15 || text.front() == '+' || text.front() == '-')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest;
}

bool Flag(std::string_view text, bool& value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

bool Digits(std::string_view text)
{
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

// "YYYY-MM-DDTHH:MM:SSZ", its fields in their ranges.
bool Moment(std::string_view text)
{
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    // The numbers are parsed for their ranges alone and then dropped. The day may go to 31
    // whatever the month, and second 60 leaves room for a leap second.
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    return Digits(text.substr(0, 4)) && Number(text.substr(5, 2), month, 1, 12) &&
           Number(text.substr(8, 2), day, 1, 31) && Number(text.substr(11, 2), hour, 0, 23) &&
           Number(text.substr(14, 2), minute, 0, 59) && Number(text.substr(17, 2), second, 0, 60);
}

// Columns come first: "10x9" passes and "9x10" does not. A missing number on either side of the x
// is an empty text, which Number refuses.
bool Size(std::string_view text, std::int32_t& cols, std::int32_t& rows)
{
    const auto x = text.find('x');
    // Only the game's six sizes make a row of the statistics.
    return x != std::string_view::npos && Number(text.substr(0, x), cols, 1, 99) &&
           Number(text.substr(x + 1), rows, 1, 99) && IsGameSize(cols, rows);
}
} // namespace

// Values go in unescaped, so When and the level's key must hold no space, or ParseResultLine would
// split them into two fields.
std::string ResultLine(const TResult& result)
{
    std::string line = "when=" + result.When;
    line += " size=" + std::to_string(result.Cols) + "x" + std::to_string(result.Rows);
    line += " level=" + std::string(LevelInfo(result.Level).Key);
    line += " ms=" + std::to_string(result.Milliseconds);
    line += result.Solved ? " solved=1" : " solved=0";
    line += result.Hint ? " hint=1" : " hint=0";
    line += " undo=" + std::to_string(result.Undos);
    if (result.Daily)
        line += " daily=" + WriteDate(*result.Daily);
    return line;
}

// A cut line can still look complete: "undo=35" broken off after the 3 reads as a valid "undo=3".
// The added space makes ParseResultLine reject it, and the break keeps the new result on a line of
// its own.
std::string AppendedText(const TResult& result, char last)
{
    // No whole line ends in a space.
    const std::string closing = last == 0 || last == '\n' ? "" : " \n";
    return closing + ResultLine(result) + "\n";
}

std::optional<TResult> ParseResultLine(std::string_view line)
{
    // A line written on Windows may keep its carriage return.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    TResult result;
    // The order is shared with the keys table in take, and Daily must stay last before Count, as
    // the fields ahead of it are the required ones.
    enum Field { When, Size_, Level, Ms, Solved, Hint, Undo, Daily, Count };
    // Every field but the day's date, which only a day's puzzle has.
    constexpr int Required = Daily;
    std::array<bool, Count> seen{};
    // Stores one field in result. False means a malformed value or a known key given twice, and
    // the caller then gives up the line. Fields are matched by key, so their order in the line is
    // not enforced.
    const auto take = [&](std::string_view key, std::string_view value) {
        static constexpr std::array<std::string_view, Count> keys{"when", "size", "level", "ms", "solved", "hint", "undo", "daily"};
        for (int f = 0; f < Count; ++f) {
            if (keys[static_cast<std::size_t>(f)] != key)
                continue;
            if (seen[static_cast<std::size_t>(f)])
                return false;
            seen[static_cast<std::size_t>(f)] = true;
            switch (f) {
            case When:
                result.When = std::string(value);
                return Moment(value);
            case Size_:
                return Size(value, result.Cols, result.Rows);
            case Level: {
                const TLevelInfo* level = LevelOfKey(value);
                result.Level = level ? level->Id : TLevel::None;
                return level != nullptr;
            }
            case Ms:
                // The limit is 8640000000, more than 32 bits hold, hence the 64-bit bounds.
                return Number(value, result.Milliseconds, std::int64_t{0}, MaxMilliseconds);
            case Solved:
                return Flag(value, result.Solved);
            case Hint:
                return Flag(value, result.Hint);
            case Daily:
                result.Daily = ReadDate(value);
                return result.Daily.has_value();
            // Undo is the one field left for this branch.
            default:
                return Number(value, result.Undos, 0, 1000000000);
            }
        }
        // A later version's field.
        return true;
    };
    while (!line.empty()) {
        const auto space = line.find(' ');
        // Without a further space the count is npos, and substr then takes the rest of the line.
        const std::string_view field = line.substr(0, space);
        const auto equals = field.find('=');
        // A leading or doubled space shows up here as an empty field. Only the first equals sign
        // divides, so a value may contain others.
        if (field.empty() || equals == std::string_view::npos || equals == 0)
            return std::nullopt;
        // This covers unknown fields too: a tab, a control character or a non-ASCII byte rejects
        // the line even where the key would be passed over.
        for (const char c : field)
            if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
                return std::nullopt;
        if (!take(field.substr(0, equals), field.substr(equals + 1)))
            return std::nullopt;
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
        // One space between fields, none at the end.
        if (line.empty())
            return std::nullopt;
    }
    // An empty line skips the loop above and is turned down here.
    for (int f = 0; f < Required; ++f)
        if (!seen[static_cast<std::size_t>(f)])
            return std::nullopt;
    return result;
}

TRecord ReadRecord(std::string_view text)
{
    TRecord record;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without its line break is one a crash cut short.
        if (end == std::string_view::npos) {
            // The rest is counted without being parsed, even if it would read as a valid result.
            ++record.Skipped;
            break;
        }
        // Blank lines are neither results nor skipped, so a valid line, a blank one and an
        // unfinished one give one result and Skipped 1.
        if (!line.empty() && line != "\r") {
            if (auto result = ParseResultLine(line))
                record.Results.push_back(std::move(*result));
            else
                ++record.Skipped;
        }
        text.remove_prefix(end + 1);
    }
    return record;
}
