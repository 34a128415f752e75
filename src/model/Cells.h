#pragma once
// Cells by column and row, and which cell of a domino is its anchor: the one
// place for each rule. Where a cell lies in the picture is the view's
// (ui/board/BoardGeometry.h).

#include <cstdint>

#include "model/Types.h"

struct TCellAt {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    friend bool operator==(const TCellAt&, const TCellAt&) = default;
};

// A domino on two edge-adjacent cells; the anchor is the left or upper one.
struct TPlacement {
    TCellAt Anchor;
    TCellAt Partner;
    friend bool operator==(const TPlacement&, const TPlacement&) = default;
};

// A domino's anchor is its left cell when it lies across ('H'), its upper cell
// when it stands ('V'); the anchor carries DominoNo > 0 and both halves.
inline TCellAt PartnerOfAnchor(TCellAt anchor, char dir)
{
    return dir == 'H' ? TCellAt{anchor.Col + 1, anchor.Row} : TCellAt{anchor.Col, anchor.Row + 1};
}

// The anchor of the domino that covers cell.
inline TCellAt AnchorOf(const TBoard& board, TCellAt cell)
{
    const TCell& covered = board[cell.Col][cell.Row];
    if (covered.DominoNo > 0)
        return cell;
    return covered.Dir == 'H' ? TCellAt{cell.Col - 1, cell.Row} : TCellAt{cell.Col, cell.Row - 1};
}

// Of two neighbours, the one that becomes the anchor when a domino covers both.
inline TCellAt AnchorOfPair(TCellAt a, TCellAt b)
{
    return (b.Col < a.Col || b.Row < a.Row) ? b : a;
}

inline bool AreNeighbours(TCellAt a, TCellAt b)
{
    const std::int32_t dc = a.Col - b.Col;
    const std::int32_t dr = a.Row - b.Row;
    return (dr == 0 && (dc == 1 || dc == -1)) || (dc == 0 && (dr == 1 || dr == -1));
}
