#pragma once
// What every puzzle the generator makes must be, stated once for the soak:
// the puzzle-at-scale run checks it on every generated board, and the play
// soak checks Solution against it after every new puzzle.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Labels.h"
#include "model/Types.h"

namespace soak {

inline std::string CellName(int c, int r)
{
    return "(" + std::to_string(c) + "," + std::to_string(r) + ")";
}

// Empty when board is a complete puzzle of cols x rows as the generator
// leaves it after dealing: the ring occupied, every playing cell under
// exactly one domino (anchors numbered 1, 2, ... in column order, the first
// at (1, 1), partners right or below with number 0), the whole set dealt
// once with the anchor's halves shown in its two cells, nothing coloured,
// the board shaped for its size.
inline std::string GeneratedProblem(const TBoard& board, int cols, int rows, TColor back)
{
    if (board.size() != std::size_t(cols + 2))
        return "board has " + std::to_string(board.size()) + " columns";
    for (const auto& column : board)
        if (column.size() != std::size_t(rows + 2))
            return "a column has " + std::to_string(column.size()) + " cells";
    const auto at = [&](int c, int r) -> const TCell& { return board[std::size_t(c)][std::size_t(r)]; };
    std::vector<std::vector<int>> covers(std::size_t(cols + 2), std::vector<int>(std::size_t(rows + 2), 0));
    std::set<std::pair<int, int>> dealt;
    int anchors = 0;
    for (int c = 0; c <= cols + 1; ++c) {
        for (int r = 0; r <= rows + 1; ++r) {
            const TCell& cell = at(c, r);
            if (cell.Color != back)
                return "cell " + CellName(c, r) + " is coloured";
            const bool playing = c >= 1 && c <= cols && r >= 1 && r <= rows;
            if (!cell.Occupied)
                return "cell " + CellName(c, r) + " is free";
            if (!playing)
                continue;
            if (cell.Value < 1 || cell.Value > rows)
                return "cell " + CellName(c, r) + " shows " + std::to_string(cell.Value);
            if (cell.DominoNo < 0)
                return "cell " + CellName(c, r) + " has number " + std::to_string(cell.DominoNo);
            if (cell.DominoNo == 0)
                continue;
            ++anchors;
            if (cell.DominoNo != anchors)
                return "anchor " + CellName(c, r) + " has number " + std::to_string(cell.DominoNo) + ", expected " + std::to_string(anchors);
            if (anchors == 1 && (c != 1 || r != 1))
                return "the first anchor lies at " + CellName(c, r);
            if (cell.Dir != 'H' && cell.Dir != 'V')
                return "anchor " + CellName(c, r) + " has no direction";
            const int pc = cell.Dir == 'H' ? c + 1 : c;
            const int pr = cell.Dir == 'H' ? r : r + 1;
            if (pc > cols || pr > rows)
                return "anchor " + CellName(c, r) + " points off the board";
            const TCell& partner = at(pc, pr);
            if (partner.DominoNo != 0 || partner.Dir != cell.Dir)
                return "the partner of " + CellName(c, r) + " is not its partner";
            if (cell.Value != cell.Half1 || partner.Value != cell.Half2 || partner.Half1 != 0 || partner.Half2 != 0)
                return "the domino at " + CellName(c, r) + " does not show its halves";
            ++covers[std::size_t(c)][std::size_t(r)];
            ++covers[std::size_t(pc)][std::size_t(pr)];
            if (!dealt.insert(std::minmax<int>(cell.Half1, cell.Half2)).second)
                return "domino " + DominoLabel(cell.Half1, cell.Half2) + " is dealt twice";
        }
    }
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (covers[std::size_t(c)][std::size_t(r)] != 1)
                return "cell " + CellName(c, r) + " lies under " + std::to_string(covers[std::size_t(c)][std::size_t(r)]) + " dominoes";
    // Distinct pairs of 1..rows, as many as the whole set: the whole set.
    if (anchors != rows * (rows + 1) / 2)
        return std::to_string(anchors) + " dominoes for a set of " + std::to_string(rows * (rows + 1) / 2);
    return {};
}

} // namespace soak
