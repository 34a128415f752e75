#pragma once
// Read and write access to the window's private state, for tests only.

#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardKeys.h"
#include "ui/lists/ListEntries.h"
#include "ui/window/MainWindow.h"

class TMainWindowProbe {
public:
    explicit TMainWindowProbe(TMainWindow& window) : w(window) {}

    std::int32_t& Cols() { return w.Cols; }
    std::int32_t& Rows() { return w.Rows; }
    std::int32_t CellSize() const { return w.Geometry.CellSize; }
    std::int32_t HalfCell() const { return w.Geometry.HalfCell; }
    // The top-left pixel of a cell in the picture.
    TPoint Origin(std::int32_t c, std::int32_t r) const { return w.Geometry.Origin({c, r}); }
    TBoard& Board() { return w.Board; }
    TBoard& Solution() { return w.Solution; }
    std::vector<TDomino>& Dominoes() { return w.Dominoes; }
    TColor& BackColor() { return w.BackColor; }
    TPoint& BoardArea() { return w.BoardArea; }
    std::int32_t& DragCol() { return w.DragCol; }
    std::int32_t& DragRow() { return w.DragRow; }
    TPoint& DragFrom() { return w.DragFrom; }
    TPoint& DragTo() { return w.DragTo; }
    std::int32_t& Placed() { return w.Placed; }
    TGame& Game() { return w.Game_; }
    // The parts are the window's children, found as any child is.
    TBoardKeys& Keys() { return *w.findChild<TBoardKeys*>(QString(), Qt::FindDirectChildrenOnly); }
    TNumberHighlight* Marks() { return w.findChild<TNumberHighlight*>(QString(), Qt::FindDirectChildrenOnly); }
    TEdgeMarks& EdgeMarks() { return w.Game_.EdgeMarks; }

    void DrawBoard(bool showDominoes, bool showNumbers) { w.DrawBoard(w.Board, showDominoes, showNumbers); }

private:
    TMainWindow& w;
};
