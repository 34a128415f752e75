#pragma once
// Whether a list of dominoes covers a board of the given numbers as a puzzle's
// solution must: a plain check, without the game's own search.

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "model/Cells.h"

// Every cell covered once, by neighbours, with every pair of the set once;
// numbers row by row from the top left.
inline bool IsCovering(const std::vector<TPlacement>& covering, const std::vector<std::int32_t>& numbers, int cols, int rows)
{
    std::set<std::pair<int, int>> cells;
    std::set<std::pair<int, int>> pairs;
    const auto number = [&](TCellAt cell) { return numbers[static_cast<std::size_t>((cell.Row - 1) * cols + (cell.Col - 1))]; };
    for (const TPlacement& p : covering) {
        for (const TCellAt cell : {p.Anchor, p.Partner}) {
            if (cell.Col < 1 || cell.Col > cols || cell.Row < 1 || cell.Row > rows)
                return false;
            if (!cells.insert({cell.Col, cell.Row}).second)
                return false;
        }
        const int dc = p.Partner.Col - p.Anchor.Col;
        const int dr = p.Partner.Row - p.Anchor.Row;
        if (!((dc == 1 && dr == 0) || (dc == 0 && dr == 1)))
            return false;
        const int a = number(p.Anchor);
        const int b = number(p.Partner);
        if (!pairs.insert({std::max(a, b), std::min(a, b)}).second)
            return false;
    }
    return static_cast<int>(cells.size()) == cols * rows && static_cast<int>(pairs.size()) == rows * (rows + 1) / 2;
}

