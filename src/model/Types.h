#pragma once
// The game's plain data: cells, boards, dominoes. No Qt here.

#include <cstdint>
#include <vector>

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// 0x00BBGGRR: red in the low byte, blue in the third, the top byte zero.
using TColor = std::uint32_t;

struct TCell {
    bool Occupied = false;
    std::int32_t DominoNo = 0;
    char Dir = ' ';           // 'H', 'V' or ' '
    std::int32_t Value = 0;
    TColor Color = 0;
    std::uint8_t Half1 = 0;
    std::uint8_t Half2 = 0;
    friend bool operator==(const TCell&, const TCell&) = default;
};

// Indexed [column][row]; column 0 and Cols + 1, row 0 and Rows + 1 are the
// always-occupied border ring, so a neighbour look never leaves the array.
using TBoard = std::vector<std::vector<TCell>>;

struct TDomino {
    std::int32_t A = 0;
    std::int32_t B = 0;
    friend bool operator==(const TDomino&, const TDomino&) = default;
};

// The pair of two halves, larger value first: the one key a pair is known by.
inline constexpr TDomino PairKey(std::int32_t a, std::int32_t b)
{
    return a > b ? TDomino{a, b} : TDomino{b, a};
}
