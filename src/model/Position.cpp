/*
 * Turns the game's board into a TPosition and answers questions about it. BuildPosition copies the
 * numbers, then enters each laid domino once in Laid and its index in Cover for both of its cells;
 * DominoOn and FreeCells read Cover, while IsAvailable searches the list of pairs handed in.
 */
#include "model/Position.h"

#include <algorithm>

const TLaidDomino* TPosition::DominoOn(TCellAt cell) const
{
    if (!IsPlayingCell(cell))
        return nullptr;
    const int index = Cover[static_cast<std::size_t>(CellIndex(cell))];
    // The pointer goes into Laid, so it holds only as long as that vector is neither changed nor
    // destroyed.
    return index >= 0 ? &Laid[static_cast<std::size_t>(index)] : nullptr;
}

bool TPosition::IsAvailable(std::int32_t a, std::int32_t b) const
{
    // PairKey brings the values into the list's order, so 3, 4 and 4, 3 find the same entry.
    return std::find(Available.begin(), Available.end(), PairKey(a, b)) != Available.end();
}

int TPosition::FreeCells() const
{
    return static_cast<int>(std::count(Cover.begin(), Cover.end(), -1));
}

namespace {
long builds = 0;
} // namespace

long PositionBuilds()
{
    return builds;
}

TPosition BuildPosition(const TBoard& board, std::int32_t cols, std::int32_t rows,
                        std::vector<TDomino> available, const TEdgeMarks& edgeMarks)
{
    ++builds;
    TPosition position;
    position.Cols = cols;
    position.Rows = rows;
    position.SetSize = cols * rows / 2;
    position.EdgeMarks = edgeMarks;
    const auto cells = static_cast<std::size_t>(cols * rows);
    position.Numbers.assign(cells, 0);
    // Every cell starts free; the loop below overwrites only the cells of laid dominoes.
    position.Cover.assign(cells, -1);
    for (std::int32_t c = 1; c <= cols; ++c)
        for (std::int32_t r = 1; r <= rows; ++r)
            position.Numbers[static_cast<std::size_t>(position.CellIndex({c, r}))] = board[c][r].Value;
    for (std::int32_t c = 1; c <= cols; ++c)
        for (std::int32_t r = 1; r <= rows; ++r) {
            const TCell& cell = board[c][r];
            // Only a cell with a positive DominoNo starts a domino, so each is entered from its
            // anchor alone.
            if (!cell.Occupied || cell.DominoNo <= 0)
                continue;
            const TCellAt partner = PartnerOfAnchor({c, r}, cell.Dir);
            // A partner beyond the playing cells would be a broken board; it is left out.
            if (!position.IsPlayingCell(partner))
                continue;
            // The anchor's record holds both halves, so the partner's value comes from Half2 here;
            // DominoNo counts from 1, SetIndex from 0.
            TLaidDomino domino = MakeLaidDomino(
                {{c, r}, partner}, [&](TCellAt at) { return at == TCellAt{c, r} ? cell.Half1 : cell.Half2; },
                cell.DominoNo - 1);
            domino.Color = cell.Color;
            // Taken before the push, the size is the index the domino will get.
            const int index = static_cast<int>(position.Laid.size());
            position.Cover[static_cast<std::size_t>(position.CellIndex(domino.Anchor))] = index;
            position.Cover[static_cast<std::size_t>(position.CellIndex(domino.Partner))] = index;
            position.Laid.push_back(domino);
        }
    position.Available = std::move(available);
    return position;
}
