#pragma once
// What the code reader may accept, judged without it: a size of the game, a
// full set of numbers on it, a true covering, and the code's own digits. For
// the mutation loop (fuzz_code) and the libFuzzer target (fuzz_read_code).

#include <cstdio>
#include <string>
#include <vector>

#include "CoveringCheck.h"
#include "model/Code.h"
#include "model/Puzzle.h"

inline bool JudgedWrong(const std::string& code, const char* why)
{
    std::fprintf(stderr, "%s: \"", why);
    for (const char c : code)
        std::fprintf(stderr, (c >= 32 && c < 127) ? "%c" : "\\x%02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\"\n");
    return false;
}

// What an accepted code must be; false, with the reason told, when it is not.
inline bool Judge(const std::string& code, const TCodeCheck& check)
{
    if (!check.Accepted())
        return check.Numbers.empty() ? true : JudgedWrong(code, "refused with numbers");
    if (!IsGameSize(check.Cols, check.Rows))
        return JudgedWrong(code, "accepted a size the game has not");
    if (static_cast<int>(check.Numbers.size()) != check.Cols * check.Rows)
        return JudgedWrong(code, "accepted a wrong number of digits");
    std::vector<int> times(static_cast<std::size_t>(check.Rows + 1), 0);
    for (const std::int32_t n : check.Numbers) {
        if (n < 1 || n > check.Rows)
            return JudgedWrong(code, "accepted a number out of range");
        ++times[static_cast<std::size_t>(n)];
    }
    for (std::int32_t n = 1; n <= check.Rows; ++n)
        if (times[static_cast<std::size_t>(n)] != check.Rows + 1)
            return JudgedWrong(code, "accepted numbers that are no full set");
    if (!IsCovering(check.Covering, check.Numbers, check.Cols, check.Rows))
        return JudgedWrong(code, "accepted with no true covering");
    // The digits read must be the code's, in order.
    std::string digits;
    for (const char c : code)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    std::string read;
    for (const std::int32_t n : check.Numbers)
        read.push_back(static_cast<char>('0' + n));
    if (digits.size() < read.size() || digits.compare(digits.size() - read.size(), read.size(), read) != 0)
        return JudgedWrong(code, "accepted other numbers than the code's");
    return true;
}

