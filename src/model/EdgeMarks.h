#pragma once
// The player's "no domino here" marks: each lies on the edge between two
// edge-adjacent playing cells and says no domino covers both. A plain value,
// so a game state can carry it and undo brings it back with the rest.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Cells.h"

class TEdgeMarks {
public:
    // A board of cols x rows playing cells, numbered from 1, with no marks.
    void Reset(std::int32_t cols, std::int32_t rows);

    bool Has(TCellAt a, TCellAt b) const;
    // Sets the mark if missing, removes it if present. False, and nothing
    // changes, when a and b are not neighbouring playing cells.
    bool Toggle(TCellAt a, TCellAt b);
    // The mark on the side of cell towards (dc, dr), one of the four unit steps.
    bool HasSide(TCellAt cell, std::int32_t dc, std::int32_t dr) const;
    // A domino laid on cell makes the marks on its four sides moot.
    void ClearAround(TCellAt cell);
    void Clear();

    bool Any() const;
    int Count() const;
    // Every mark, its left or upper cell first; ordered by that cell row by
    // row, left to right, its right edge before its lower one.
    std::vector<std::pair<TCellAt, TCellAt>> All() const;

    std::int32_t Cols() const { return cols_; }
    std::int32_t Rows() const { return rows_; }

    friend bool operator==(const TEdgeMarks&, const TEdgeMarks&) = default;

private:
    bool IsPlaying(TCellAt cell) const;
    // Of the edge between a and b: whether it is a right edge (else a lower one)
    // and its index there; false when a and b are no neighbouring playing cells.
    bool Locate(TCellAt a, TCellAt b, bool& right, std::size_t& index) const;

    std::int32_t cols_ = 0;
    std::int32_t rows_ = 0;
    std::vector<bool> right_; // (cols - 1) x rows: cell (c, r) to (c + 1, r)
    std::vector<bool> down_;  // cols x (rows - 1): cell (c, r) to (c, r + 1)
};
