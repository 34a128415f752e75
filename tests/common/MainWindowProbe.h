#pragma once
// What the tests read of the window and its game, through their public calls
// only: the board as the game holds it, the hidden solution laid out as a
// board, the cells' layout in the picture and the drag.

#include "model/Cells.h"
#include "model/Puzzle.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardKeys.h"
#include "ui/lists/ListEntries.h"
#include "ui/window/MainWindow.h"

#include <algorithm>

class TMainWindowProbe {
public:
    explicit TMainWindowProbe(TMainWindow& window) : w(window) {}

    std::int32_t Cols() const { return w.Position().Cols; }
    std::int32_t Rows() const { return w.Position().Rows; }
    std::int32_t CellSize() const { return w.CellLayout().CellSize; }
    std::int32_t HalfCell() const { return w.CellLayout().HalfCell; }
    // The top-left pixel of a cell in the picture.
    TPoint Origin(std::int32_t c, std::int32_t r) const { return w.CellLayout().Origin({c, r}); }
    // The board as it stands, border ring included (a copy).
    TBoard Board() const { return w.Game().State().Board; }
    // The hidden tiling as a board, as a deal leaves it: every cell covered,
    // each anchor numbered in board order with its halves, the numbers as dealt.
    TBoard Solution() const
    {
        const TPuzzleData puzzle = w.Game().Puzzle();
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
    // The set in the order the available list shows it.
    const std::vector<TDomino>& Dominoes() const { return w.Game().Set(); }
    TColor BackColor() const { return BoardBackground; }
    TPoint BoardArea() const { return w.LaidOutFrom(); }
    std::int32_t DragCol() const { return w.Drag().Col; }
    std::int32_t DragRow() const { return w.Drag().Row; }
    TPoint DragFrom() const { return w.Drag().From; }
    TPoint DragTo() const { return w.Drag().To; }
    std::int32_t Placed() const { return w.Game().Placed(); }
    TGame& Game() { return w.Game(); }
    // The parts are the window's children, found as any child is.
    TBoardKeys& Keys() { return *w.findChild<TBoardKeys*>(QString(), Qt::FindDirectChildrenOnly); }
    TNumberHighlight* Marks() { return w.findChild<TNumberHighlight*>(QString(), Qt::FindDirectChildrenOnly); }
    TEdgeMarks EdgeMarks() const { return w.Position().EdgeMarks; }

    // One whole repaint of the picture, as the game stands.
    void DrawBoard() { w.RedrawBoard(); }

private:
    TMainWindow& w;
};
