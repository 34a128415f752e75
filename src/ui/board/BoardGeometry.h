#pragma once
// Where the board's cells lie in the picture: the view's side of the board.
// The board view (BoardView.h) keeps the one geometry every part reads.
// A cell is the largest square of whole pixels of which Cols x Rows fit the
// picture's laid-out size, and the picture shrinks to a whole number of
// cells. The model knows nothing of pixels; no Qt here either, so tests and
// benchmarks reckon with the same numbers as the window.

#include <cstdint>

#include "model/Cells.h"
#include "model/Types.h"

// The cell a picture pixel lies in. Integer division, as the board always
// counted it: callers keep pixels left of or above the picture away from it.
inline TCellAt CellAtPixel(std::int32_t x, std::int32_t y, std::int32_t cellSize)
{
    return {x / cellSize + 1, y / cellSize + 1};
}

// The top-left pixel of a cell; the border ring lies one cell outside.
inline TPoint CellOrigin(TCellAt cell, std::int32_t cellSize)
{
    return {(cell.Col - 1) * cellSize, (cell.Row - 1) * cellSize};
}

struct TBoardGeometry {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::int32_t CellSize = 0;  // pixels of a cell's side; 0 before the first board
    std::int32_t HalfCell = 0;

    // Cols x Rows cells laid out in a picture of picture pixels.
    static TBoardGeometry For(std::int32_t cols, std::int32_t rows, TPoint picture);

    // The size the picture shrinks to: whole cells only.
    TPoint Shrunk() const { return {Cols * CellSize, Rows * CellSize}; }
    TPoint Origin(TCellAt cell) const { return CellOrigin(cell, CellSize); }
    // Where a drag from the cell starts.
    TPoint Centre(TCellAt cell) const
    {
        const TPoint origin = Origin(cell);
        return {origin.X + HalfCell, origin.Y + HalfCell};
    }
    TCellAt CellAt(std::int32_t x, std::int32_t y) const { return CellAtPixel(x, y, CellSize); }
    friend bool operator==(const TBoardGeometry&, const TBoardGeometry&) = default;
};
