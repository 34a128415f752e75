#pragma once
// Puzzle codes as the soak makes and reads them, apart from the game's own
// reader and writer: a code is "<cols>x<rows>:" and the numbers row by row,
// one digit each; typed or pasted, the "x" may be a capital and blanks and
// line breaks anywhere are ignored. The player pastes and types the texts
// made here; the judge holds what the game did against the verdict here.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace soak {

// The code of a board whose numbers are given row by row.
std::string PlainCode(int cols, int rows, const std::vector<int>& numbers);

// What the game must make of a text given as a code: accepted with its
// numbers, or refused with exactly this sentence.
struct CodeVerdict {
    bool accepted = false;
    int cols = 0;
    int rows = 0;
    std::vector<int> numbers; // row by row
    QString fault;
};
CodeVerdict JudgeCode(const std::string& text);

// The kinds of text the soak pastes or types.
enum class CodeText : std::uint8_t {
    Current,       // the puzzle's own code
    CurrentSpread, // the same with blanks, tabs, line breaks and a capital X
    Other,         // another puzzle: a tiling laid and a full set dealt onto it
    OtherSpread,
    Shuffled,      // a full set in any order on a small board: with or without a covering
    Count,         // a digit too few or too many
    Range,         // a digit outside 1..rows
    Numbers,       // one number too often, another too seldom
    Size,          // a size the game does not offer
    Garbage,       // no size, a bad character, nothing at all
};
inline constexpr int CodeTextKinds = 10;

// The text of that kind, from a seed alone; current is the code of the
// puzzle on the board.
std::string MakeCodeText(CodeText kind, std::uint32_t seed, const std::string& current);

} // namespace soak
