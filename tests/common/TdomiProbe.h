/*
 * Hands out references to the fields of one live window, so a test that assigns through an
 * accessor changes the window itself, and the accessor does nothing beyond that, such as
 * redrawing.
 */
#pragma once
// Read and write access to the window's private state, for tests only.

#include "ui/input/BoardKeys.h"
#include "ui/window/U_Quorvane.h"

class TdomiProbe {
public:
    explicit TdomiProbe(Tdomi& window) : w(window) {}

    std::int32_t& Cols() { return w.Cols; }
    std::int32_t& Rows() { return w.Rows; }
    std::int32_t& CellSize() { return w.CellSize; }
    std::int32_t& HalfCell() { return w.HalfCell; }
    TBoard& Board() { return w.Board; }
    TBoard& Solution() { return w.Solution; }
    std::vector<TDomino>& Dominoes() { return w.Dominoes; }
    TColor& BackColor() { return w.BackColor; }
    TPoint& ImageSize() { return w.ImageSize; }
    std::int32_t& DragCol() { return w.DragCol; }
    std::int32_t& DragRow() { return w.DragRow; }
    TPoint& DragFrom() { return w.DragFrom; }
    TPoint& DragTo() { return w.DragTo; }
    std::int32_t& Placed() { return w.Placed; }
    TPuzzle& Game() { return w.Game; }
    // Dereferences the window's pointer, so it must be set before this call; Marks() returns its
    // pointer as it stands, null included.
    TBoardKeys& Keys() { return *w.Keys; }
    TNumberHighlight* Marks() { return w.Marks; }
    TEdgeMarks& EdgeMarks() { return w.EdgeMarks; }

    // Draws from the window's own board, so cells written through Board() beforehand are the ones
    // used.
    void DrawBoard(bool showDominoes, bool showNumbers) { w.DrawBoard(w.Board, showDominoes, showNumbers); }

private:
    // Not owned: the window must outlive the probe and the references taken from it.
    Tdomi& w;
};
