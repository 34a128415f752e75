/*
 * Turns puzzles into codes and back, and deals new ones. ReadCode strips the blanks and then
 * checks size, characters, digit count, digit range and how often each number occurs, stopping at
 * the first fault. Each check makes the next one possible, and the costly search for a covering
 * comes last, on numbers that already form a full set. DealPuzzle goes the other way, from a tiled
 * board to its numbers, tiling and rating.
 */
#include "model/Code.h"

#include <algorithm>
#include <cassert>

#include "model/Position.h"
#include "model/Puzzle.h"
#include "model/Solver.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The code point that starts at text[i], and its length in bytes; U+FFFD and
// one byte for anything that is not UTF-8.
std::uint32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length)
{
    // Read as unsigned, since a char of 0x80 or more may be negative and would upset the
    // comparisons and shifts below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    length = 1;
    int more = 0;
    std::uint32_t point = 0;
    if (first < 0x80)
        return first;
    // The lead byte's top bits tell how many bytes follow, six payload bits in each. C3 A4 gives
    // 3, then 3 * 64 + 0x24 = 0xE4, with length 2.
    if ((first & 0xE0) == 0xC0) {
        more = 1;
        point = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        more = 2;
        point = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        more = 3;
        point = first & 0x07;
    } else {
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text is bad UTF-8; length is still 1 here, as it is set
    // to the full sequence after every byte has passed.
    if (i + static_cast<std::size_t>(more) >= text.size())
        return 0xFFFD;
    for (int k = 1; k <= more; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        point = (point << 6) | (next & 0x3F);
    }
    length = static_cast<std::size_t>(more) + 1;
    return point;
}

// Reads a size number of at most four digits (anything longer is no size of
// the game, and is read as 9999 so that it is refused as one).
std::size_t ReadNumber(std::string_view text, std::size_t i, std::int32_t& value)
{
    value = 0;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) {
        // The cap keeps long input from overflowing: 12345 reaches 1234, then 12345, becomes 9999
        // and stays there while the remaining digits are still consumed.
        if (value < 9999)
            value = value * 10 + (text[i] - '0');
        if (value > 9999)
            value = 9999;
        ++i;
    }
    // The number of digits read, not the new position; 0 tells the caller that no number stood
    // here.
    return i - start;
}

TCodeCheck Fault(TCodeFault fault)
{
    TCodeCheck check;
    check.Fault = fault;
    return check;
}

// One covering of the numbers with every domino of the set, or none.
std::vector<TPlacement> FindCovering(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers)
{
    TPosition position;
    position.Cols = cols;
    position.Rows = rows;
    position.Numbers = numbers;
    position.Cover.assign(numbers.size(), -1);
    // Each pair once, the larger value first: rows = 3 gives 3-3, 3-2, 3-1, 2-2, 2-1, 1-1, six
    // dominoes for the 12 cells of a 4 x 3 board.
    for (std::int32_t a = rows; a >= 1; --a)
        for (std::int32_t b = a; b >= 1; --b)
            position.Available.push_back({a, b});
    position.SetSize = static_cast<std::int32_t>(position.Available.size());
    const TCompletions completions(position, false);
    return completions.Any() ? completions.First() : std::vector<TPlacement>{};
}

} // namespace

TCodeCheck ReadCode(std::string_view text)
{
    // Measured with the blanks still in, so the work below is bounded whatever was pasted.
    if (text.size() > MaxCodeLength)
        return Fault(TCodeFault::TooLong);
    // The blanks go first; every position below is one in the code without them.
    std::string code;
    for (const char c : text)
        if (!IsBlank(c))
            code.push_back(c);
    if (code.empty())
        return Fault(TCodeFault::Empty);

    TCodeCheck check;
    std::size_t i = 0;
    const std::size_t colsLength = ReadNumber(code, i, check.Cols);
    i += colsLength;
    if (colsLength == 0 || i >= code.size() || (code[i] != 'x' && code[i] != 'X'))
        return Fault(TCodeFault::NoSize);
    ++i;
    const std::size_t rowsLength = ReadNumber(code, i, check.Rows);
    i += rowsLength;
    if (rowsLength == 0 || i >= code.size() || code[i] != ':')
        return Fault(TCodeFault::NoSize);
    ++i;
    // From here on a fault is returned in check itself, so that the size read goes with it; the
    // faults above carry no size.
    if (!IsGameSize(check.Cols, check.Rows)) {
        check.Fault = TCodeFault::SizeNotOffered;
        return check;
    }

    std::vector<std::int32_t> numbers;
    for (std::size_t k = i; k < code.size();) {
        if (IsDigit(code[k])) {
            numbers.push_back(code[k] - '0');
            ++k;
            continue;
        }
        std::size_t length = 1;
        check.Fault = TCodeFault::BadCharacter;
        check.Character = CodePointAt(code, k, length);
        return check;
    }
    const int expected = check.Cols * check.Rows;
    if (static_cast<int>(numbers.size()) != expected) {
        check.Fault = TCodeFault::DigitCount;
        check.Expected = expected;
        check.Found = static_cast<int>(numbers.size());
        return check;
    }
    // Indexed by the number itself, with slot 0 unused; the range test in the loop comes before
    // the index is used.
    std::vector<int> times(static_cast<std::size_t>(check.Rows + 1), 0);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::int32_t number = numbers[k];
        if (number < 1 || number > check.Rows) {
            check.Fault = TCodeFault::DigitRange;
            check.Digit = number;
            check.Position = static_cast<int>(k) + 1;
            return check;
        }
        ++times[static_cast<std::size_t>(number)];
    }
    for (std::int32_t number = 1; number <= check.Rows; ++number) {
        const int found = times[static_cast<std::size_t>(number)];
        // With 9 rows each number must occur 10 times: once with each of the 8 others and twice in
        // its double. The lowest number that is off is the one reported.
        if (found != TimesInSet(check.Rows)) {
            check.Fault = TCodeFault::NumberCount;
            check.Number = number;
            check.Found = found;
            check.Expected = TimesInSet(check.Rows);
            return check;
        }
    }
    check.Covering = FindCovering(check.Cols, check.Rows, numbers);
    if (check.Covering.empty()) {
        check.Fault = TCodeFault::NoCovering;
        return check;
    }
    // Moved last, since the search for a covering still reads the numbers.
    check.Numbers = std::move(numbers);
    return check;
}

std::string WriteCode(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers)
{
    std::string code = std::to_string(cols) + "x" + std::to_string(rows) + ":";
    // Gives one digit for a number from 0 to 9; a larger one would yield some other character.
    for (const std::int32_t number : numbers)
        code.push_back(static_cast<char>('0' + number));
    return code;
}

TDealtPuzzle DealPuzzle(std::int32_t rows, TLevel level, Random& random)
{
    TPuzzle puzzle(random);
    // A full set of values up to rows has rows * (rows + 1) / 2 dominoes of two cells each: 9 rows
    // need 45 dominoes, 90 cells, thus 10 columns.
    puzzle.Cols = rows + 1;
    puzzle.Rows = rows;
    // The window's picture size: the cell size does not matter here.
    puzzle.InitBoard();
    // The call stands outside the assert because with NDEBUG the assert's expression is not
    // evaluated, and the board would stay untiled.
    [[maybe_unused]] const bool tiled = puzzle.PlaceDominoes(1, 0, 1);
    assert(tiled);
    if (level == TLevel::None)
        puzzle.DealNumbers();
    else
        while (!DealNumbersAtLevel(puzzle, level).Found) {
        }
    TDealtPuzzle dealt;
    dealt.Cols = puzzle.Cols;
    dealt.Rows = rows;
    // Board is indexed by column first and from 1, while a code runs row by row, hence the row in
    // the outer loop.
    for (std::int32_t r = 1; r <= rows; ++r)
        for (std::int32_t c = 1; c <= puzzle.Cols; ++c)
            dealt.Numbers.push_back(puzzle.Board[c][r].Value);
    dealt.Covering = TilingOf(puzzle.Board, puzzle.Cols, rows);
    dealt.Rating = RateDeal(puzzle.Board, puzzle.Cols, rows);
    return dealt;
}
