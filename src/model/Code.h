#pragma once
// A puzzle's code: its size and its numbers, "<cols>x<rows>:<digits>", the
// numbers row by row from the top left, one digit each. The code names the
// same puzzle in every later version of the game, as a seed could not.
// Reading a code checks it; what is wrong comes back as a kind with its
// numbers, and the window words it. No Qt here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Cells.h"
#include "model/Generate.h"
#include "model/Random.h"
#include "model/Rules.h"

// What is wrong with a code, the first fault found in this order.
enum class TCodeFault {
    None,
    Empty,           // nothing but blanks
    TooLong,         // over MaxCodeLength characters as typed
    NoSize,          // does not begin with "<cols>x<rows>:"
    SizeNotOffered,  // Cols x Rows is not one of the six sizes
    BadCharacter,    // Character (a code point) among the digits
    DigitCount,      // Found digits instead of Expected
    DigitRange,      // Digit at Position (from 1) is not from 1 to Rows
    NumberCount,     // Number occurs Found times instead of Expected
    NoCovering,      // a full set, but no covering uses every domino once
};

// Longer input is refused as it is, before it is looked at character by
// character: the longest code is 95 characters, with room for blanks.
inline constexpr std::size_t MaxCodeLength = 4096;

struct TCodeCheck {
    TCodeFault Fault = TCodeFault::None;
    std::int32_t Cols = 0;              // as read, from SizeNotOffered on
    std::int32_t Rows = 0;
    std::uint32_t Character = 0;        // BadCharacter: the code point (U+FFFD for bad UTF-8)
    int Expected = 0;                   // DigitCount, NumberCount
    int Found = 0;
    int Digit = 0;                      // DigitRange
    int Position = 0;                   // DigitRange: the digit's place among the digits, from 1
    int Number = 0;                     // NumberCount
    std::vector<std::int32_t> Numbers;  // row by row; set when the code is accepted
    std::vector<TPlacement> Covering;   // one covering, by anchor row by row; set when accepted

    bool Accepted() const { return Fault == TCodeFault::None; }
};

// Reads and checks a code as typed or pasted (UTF-8): the "x" may be a
// capital, and spaces, tabs and line breaks anywhere are ignored. An accepted
// code comes with one covering of its numbers (when there are several, the
// first the search finds).
TCodeCheck ReadCode(std::string_view text);

// The code of a puzzle of cols x rows (a game size) whose numbers are given
// row by row.
std::string WriteCode(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers);

// A new puzzle with its code's parts: dealt as the window deals one, at a
// level (None: as "Zufall" deals; any other: looked for until one is found),
// with the tiling it was dealt on and its rating.
struct TDealtPuzzle {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::vector<std::int32_t> Numbers;  // row by row
    std::vector<TPlacement> Covering;   // the tiling dealt on
    TRating Rating;
};
TDealtPuzzle DealPuzzle(std::int32_t rows, TLevel level, Random& random);

// How often a full set of values 1..rows holds each number: once in every
// pair with another number and twice in its double.
inline constexpr int TimesInSet(std::int32_t rows) { return rows + 1; }
