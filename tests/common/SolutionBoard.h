#pragma once
// A puzzle's hidden tiling laid out as a board, as a deal leaves it: every
// cell covered, each anchor numbered in board order with its halves, the
// numbers as dealt. Built from the puzzle's data alone.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/Cells.h"
#include "model/Game.h"

inline TBoard SolutionBoard(const TPuzzleData& puzzle)
{
    const std::int32_t rows = puzzle.Rows;
    const std::int32_t cols = rows + 1;
    TBoard board(static_cast<std::size_t>(cols + 2), std::vector<TCell>(static_cast<std::size_t>(rows + 2)));
    for (std::int32_t c = 0; c <= cols + 1; ++c)
        for (std::int32_t r = 0; r <= rows + 1; ++r) {
            TCell& cell = board[c][r];
            cell.Occupied = true;
            cell.Color = BoardBackground;
            if (c >= 1 && c <= cols && r >= 1 && r <= rows)
                cell.Value = puzzle.Numbers[static_cast<std::size_t>((r - 1) * cols + c - 1)];
        }
    std::vector<TPlacement> tiling = puzzle.Tiling;
    std::sort(tiling.begin(), tiling.end(), [](const TPlacement& x, const TPlacement& y) {
        return x.Anchor.Col != y.Anchor.Col ? x.Anchor.Col < y.Anchor.Col : x.Anchor.Row < y.Anchor.Row;
    });
    std::int32_t n = 0;
    for (const TPlacement& placement : tiling) {
        TCell& anchor = board[placement.Anchor.Col][placement.Anchor.Row];
        TCell& partner = board[placement.Partner.Col][placement.Partner.Row];
        anchor.Dir = partner.Dir = placement.Anchor.Row == placement.Partner.Row ? 'H' : 'V';
        anchor.DominoNo = ++n;
        anchor.Half1 = static_cast<std::uint8_t>(anchor.Value);
        anchor.Half2 = static_cast<std::uint8_t>(partner.Value);
    }
    return board;
}
