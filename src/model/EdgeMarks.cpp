/*
 * Keeps a flag for each edge between two neighbouring cells, in one array for right edges and one
 * for lower edges. Locate turns a pair of cells into an array and an index; Has, Toggle and
 * ClearAround go through it, so a pair that is no edge of the board is turned away in one place.
 * Reset has to size the arrays first: with no columns and rows no cell counts as playing.
 */
#include "model/EdgeMarks.h"

#include <algorithm>

void TEdgeMarks::Reset(std::int32_t cols, std::int32_t rows)
{
    cols_ = std::max<std::int32_t>(cols, 0);
    rows_ = std::max<std::int32_t>(rows, 0);
    // The inner max keeps a board without columns from giving a negative size, which the cast
    // would turn into a huge one.
    right_.assign(static_cast<std::size_t>(std::max(cols_ - 1, 0) * rows_), false);
    down_.assign(static_cast<std::size_t>(cols_ * std::max(rows_ - 1, 0)), false);
}

bool TEdgeMarks::IsPlaying(TCellAt cell) const
{
    return cell.Col >= 1 && cell.Col <= cols_ && cell.Row >= 1 && cell.Row <= rows_;
}

bool TEdgeMarks::Locate(TCellAt a, TCellAt b, bool& right, std::size_t& index) const
{
    if (!IsPlaying(a) || !IsPlaying(b) || !AreNeighbours(a, b))
        return false;
    // The same edge whichever cell is named first.
    const TCellAt first = AnchorOfPair(a, b);
    right = a.Row == b.Row;
    const std::int32_t width = right ? cols_ - 1 : cols_;
    // On 5 columns and 4 rows, (2,3) to (3,3) is a right edge, 4 to a row: 2 * 4 + 1 = 9. (2,3) to
    // (2,4) is a lower one, 5 to a row: 2 * 5 + 1 = 11.
    index = static_cast<std::size_t>((first.Row - 1) * width + (first.Col - 1));
    return true;
}

bool TEdgeMarks::Has(TCellAt a, TCellAt b) const
{
    bool right = false;
    std::size_t index = 0;
    if (!Locate(a, b, right, index))
        return false;
    return right ? right_[index] : down_[index];
}

bool TEdgeMarks::Toggle(TCellAt a, TCellAt b)
{
    bool right = false;
    std::size_t index = 0;
    if (!Locate(a, b, right, index))
        return false;
    std::vector<bool>& flags = right ? right_ : down_;
    flags[index] = !flags[index];
    return true;
}

bool TEdgeMarks::HasSide(TCellAt cell, std::int32_t dc, std::int32_t dr) const
{
    // On the rim the cell beyond is not a playing cell, so the answer is false.
    return Has(cell, {cell.Col + dc, cell.Row + dr});
}

void TEdgeMarks::ClearAround(TCellAt cell)
{
    static constexpr std::int32_t Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : Steps) {
        bool right = false;
        std::size_t index = 0;
        if (Locate(cell, {cell.Col + step[0], cell.Row + step[1]}, right, index))
            (right ? right_ : down_)[index] = false;
    }
}

void TEdgeMarks::Clear()
{
    std::fill(right_.begin(), right_.end(), false);
    std::fill(down_.begin(), down_.end(), false);
}

bool TEdgeMarks::Any() const
{
    return std::find(right_.begin(), right_.end(), true) != right_.end() ||
           std::find(down_.begin(), down_.end(), true) != down_.end();
}

int TEdgeMarks::Count() const
{
    return static_cast<int>(std::count(right_.begin(), right_.end(), true) +
                            std::count(down_.begin(), down_.end(), true));
}

std::vector<std::pair<TCellAt, TCellAt>> TEdgeMarks::All() const
{
    std::vector<std::pair<TCellAt, TCellAt>> marks;
    for (std::int32_t r = 1; r <= rows_; ++r)
        for (std::int32_t c = 1; c <= cols_; ++c) {
            const TCellAt cell{c, r};
            if (Has(cell, {c + 1, r}))
                marks.emplace_back(cell, TCellAt{c + 1, r});
            if (Has(cell, {c, r + 1}))
                marks.emplace_back(cell, TCellAt{c, r + 1});
        }
    return marks;
}
