#pragma once
// The state of one game and the operations that make a puzzle: shaping the
// boards, the random tiling, the deal, and putting the set in order.

#include <cstdint>
#include <vector>

#include "model/Labels.h"
#include "model/Random.h"
#include "model/Types.h"

// The board sizes the game offers: Cols = Rows + 1 with Rows from 4 to 9.
// The domino set covers the board only for these shapes.
inline constexpr std::int32_t MinRows = 4;
inline constexpr std::int32_t MaxRows = 9;
inline constexpr bool IsGameSize(std::int32_t cols, std::int32_t rows)
{
    return rows >= MinRows && rows <= MaxRows && cols == rows + 1;
}

class TPuzzle {
public:
    explicit TPuzzle(Random& random) : random_(&random) {}

    void SetRandom(Random& random) { random_ = &random; }
    Random& Rand() const { return *random_; }

    // Shapes the set and both boards for Cols x Rows, which must be a game size:
    // the border ring occupied, every playing cell free and blank.
    void InitBoard();

    // Frees every playing cell of Board; numbers and colours stay.
    void ClearBoard();

    // Covers every free playing cell from (c, r) on with a random tiling; on false
    // the board is exactly as the call found it.
    bool PlaceDominoes(std::int32_t c, std::int32_t r, std::int32_t n);

    // Builds the complete set and deals it at random onto the tiled Board.
    void DealNumbers();

    // Normalises Dominoes to the larger value first and sorts them: the order
    // the available list shows the set in.
    void SortSet();

    // A playing cell, or one of the border ring.
    bool IsPlayingCell(std::int32_t c, std::int32_t r) const { return c >= 1 && c <= Cols && r >= 1 && r <= Rows; }
    bool IsOnBoard(std::int32_t c, std::int32_t r) const { return c >= 0 && c <= Cols + 1 && r >= 0 && r <= Rows + 1; }

    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    TBoard Board;
    TBoard Solution;
    std::vector<TDomino> Dominoes;
    TColor BackColor = 0;

private:
    Random* random_;
};

// Overwrites dest cell by cell with source, border ring included; dest already
// has at least source's shape.
void CopyBoard(const TBoard& source, TBoard& dest);

void SwapDominoes(TDomino& a, TDomino& b);

// A domino's colour of its own, drawn by the game when it is laid: blue, green and
// red each from 0..163, lifted by 0x404040 so the numbers stay readable.
inline TColor DominoColor(Random& random)
{
    const TColor blue = static_cast<TColor>(random.Next(164));
    const TColor green = static_cast<TColor>(random.Next(164));
    const TColor red = static_cast<TColor>(random.Next(164));
    return blue * 65536 + green * 256 + red + 4210752;
}
