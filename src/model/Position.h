#pragma once
// One read of the game: the numbers, the laid dominoes and the pairs still
// available. Everything beside the window
// (the screen reader's view, the hint, the marks, what is announced) reads
// the game through this value.

#include <cstdint>
#include <vector>

#include "model/Cells.h"
#include "model/EdgeMarks.h"
#include "model/Types.h"

struct TLaidDomino {
    TCellAt Anchor;
    TCellAt Partner;
    char Dir = ' ';
    // The halves on the anchor and on the partner.
    std::int32_t AnchorValue = 0;
    std::int32_t PartnerValue = 0;
    int SetIndex = -1;           // its domino's place in the set's order
    TColor Color = 0;            // the colour the game gave it when it was laid
    bool Horizontal() const { return Dir == 'H'; }
    TDomino Pair() const { return PairKey(AnchorValue, PartnerValue); }
    std::int32_t High() const { return Pair().A; }
    std::int32_t Low() const { return Pair().B; }
};

// The one place a laid domino is made: on two neighbouring cells named in
// either order, the anchor its left or upper cell, with the numbers valueOf
// gives the cells, and its domino's index in the set.
template <class ValueOf>
TLaidDomino MakeLaidDomino(TPlacement placement, ValueOf valueOf, int setIndex = -1)
{
    TLaidDomino domino;
    domino.Anchor = AnchorOfPair(placement.Anchor, placement.Partner);
    domino.Partner = domino.Anchor == placement.Anchor ? placement.Partner : placement.Anchor;
    domino.Dir = domino.Anchor.Row == domino.Partner.Row ? 'H' : 'V';
    domino.AnchorValue = valueOf(domino.Anchor);
    domino.PartnerValue = valueOf(domino.Partner);
    domino.SetIndex = setIndex;
    return domino;
}

struct TPosition {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::vector<std::int32_t> Numbers;  // by CellIndex
    std::vector<int> Cover;             // by CellIndex: the index into Laid, or -1 when free
    std::vector<TLaidDomino> Laid;      // column by column, top to bottom, by anchor
    std::vector<TDomino> Available;     // the pairs still to lay, larger value first
    std::int32_t SetSize = 0;           // dominoes in the set
    TEdgeMarks EdgeMarks;               // the player's "no domino here" marks

    bool IsPlayingCell(TCellAt cell) const
    {
        return cell.Col >= 1 && cell.Col <= Cols && cell.Row >= 1 && cell.Row <= Rows;
    }
    // Row by row, as a table of cells is read.
    int CellIndex(TCellAt cell) const { return (cell.Row - 1) * Cols + (cell.Col - 1); }
    std::int32_t Number(TCellAt cell) const { return Numbers[static_cast<std::size_t>(CellIndex(cell))]; }
    bool IsCovered(TCellAt cell) const { return Cover[static_cast<std::size_t>(CellIndex(cell))] >= 0; }
    // The domino on a playing cell, or null when it is free.
    const TLaidDomino* DominoOn(TCellAt cell) const;
    bool IsAvailable(std::int32_t a, std::int32_t b) const;
    // Free playing cells left.
    int FreeCells() const;
};

// The position of a board, its size, the pairs still available (larger value
// first) and the marks: what the game builds once per change.
TPosition BuildPosition(const TBoard& board, std::int32_t cols, std::int32_t rows,
                        std::vector<TDomino> available, const TEdgeMarks& edgeMarks = {});

// How many positions were built so far: one lay is to build one.
long PositionBuilds();
