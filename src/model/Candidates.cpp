/*
 * Turns a board into bit masks of possible domino placements and narrows them as dominoes are
 * decided. The grid works out shape and pair masks once; a state keeps a pointer to it, so the
 * grid must outlive its states. Deciding or removing a placement only clears bits in the live
 * mask, and the contradiction checks read what is left. The overloads on board cells translate to
 * an anchor and a direction through the grid first, then use the same masks.
 */
#include "model/Candidates.h"

#include <bit>
#include <cassert>

namespace {

constexpr int PairSlots = MaxGridValue * (MaxGridValue + 1) / 2;

std::uint64_t PairBit(int pair) { return std::uint64_t{1} << pair; }

} // namespace

// Inverts PairIndex. The pairs with larger value high start at index high * (high - 1) / 2, so the
// loop looks for the first high whose range ends beyond index. Index 4: high stops at 3, whose
// pairs start at 3, and the smaller value is 4 - 3 + 1 = 2.
TDomino PairOfIndex(int index)
{
    std::int32_t high = 1;
    while (high * (high + 1) / 2 <= index)
        ++high;
    return {high, index - high * (high - 1) / 2 + 1};
}

TCandidateGrid::TCandidateGrid(const TPosition& position)
    : TCandidateGrid(position.Cols, position.Rows, position.Numbers)
{
}

TCandidateGrid::TCandidateGrid(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers)
    : cols_(cols), rows_(rows), numbers_(numbers)
{
    assert(cols >= 1 && rows >= 1 && cols * rows <= MaxGridCells);
    // Cells without a given number become 0, which belongs to no pair, so they carry no placement.
    numbers_.resize(static_cast<std::size_t>(cols * rows), 0);
    Build();
}

void TCandidateGrid::SetNumbers(const std::vector<std::int32_t>& numbers)
{
    numbers_.assign(numbers.begin(), numbers.end());
    numbers_.resize(static_cast<std::size_t>(cols_ * rows_), 0);
    Build();
}

void TCandidateGrid::Build()
{
    const int n = CellCount();
    // Shifting a 128-bit word by 128 is undefined, so a full grid takes all ones directly. Six
    // cells give 64 - 1, the six lowest bits.
    all_ = n >= MaxGridCells ? ~TCellBits{0} : CellBit(n) - 1;
    edges_ = {};
    for (int cell = 0; cell < n; ++cell) {
        // The column masks are not cleared on a rebuild: the shape is unchanged, so the same bits
        // are set again.
        if (cell % cols_ == 0)
            firstColumn_ |= CellBit(cell);
        if (cell % cols_ == cols_ - 1)
            lastColumn_ |= CellBit(cell);
    }
    pairEdges_.assign(PairSlots, {});
    for (int cell = 0; cell < MaxGridCells; ++cell)
        for (const bool across : {true, false}) {
            // At the end of a row, cell + 1 is the first cell of the next row, so an entry here
            // does not prove that a placement exists; the edge masks built below leave those out.
            const int other = across ? cell + 1 : cell + cols_;
            const std::int32_t a = cell < n ? Number(cell) : 0;
            const std::int32_t b = other < n ? Number(other) : 0;
            (across ? pairAcross_ : pairDown_)[cell] = static_cast<std::int8_t>(
                a < 1 || a > MaxGridValue || b < 1 || b > MaxGridValue ? -1 : PairIndex(a, b));
        }
    for (int cell = 0; cell < n; ++cell)
        for (const bool across : {true, false}) {
            if (across ? HasCell(lastColumn_, cell) : cell + cols_ >= n)
                continue;
            const int pair = PairAt(cell, across);
            if (pair < 0)
                continue;
            TCellBits& mask = across ? edges_.Across : edges_.Down;
            TCellBits& pairMask = across ? pairEdges_[static_cast<std::size_t>(pair)].Across
                                         : pairEdges_[static_cast<std::size_t>(pair)].Down;
            mask |= CellBit(cell);
            pairMask |= CellBit(cell);
        }
}

TPlacement TCandidateGrid::PlacementOf(int anchor, bool across) const
{
    const TCellAt cell = CellOf(anchor);
    return {cell, across ? TCellAt{cell.Col + 1, cell.Row} : TCellAt{cell.Col, cell.Row + 1}};
}

bool TCandidateGrid::Locate(TPlacement placement, int& anchor, bool& across) const
{
    const auto playing = [this](TCellAt cell) {
        return cell.Col >= 1 && cell.Col <= cols_ && cell.Row >= 1 && cell.Row <= rows_;
    };
    if (!playing(placement.Anchor) || !playing(placement.Partner) || !AreNeighbours(placement.Anchor, placement.Partner))
        return false;
    const TCellAt first = AnchorOfPair(placement.Anchor, placement.Partner);
    anchor = CellIndex(first);
    across = placement.Anchor.Row == placement.Partner.Row;
    return true;
}


TEdgeBits TCandidateGrid::Adjacent(TCellBits cells) const
{
    // The shift brings each right neighbour's bit onto the left cell. With 3 columns, cells 2 and
    // 3 follow each other in the word but lie in different rows, hence the last column is taken
    // out.
    return {cells & (cells >> 1) & ~lastColumn_, cells & (cells >> cols_)};
}

TCellBits TCandidateGrid::OddGroup(const TEdgeBits& joins, TCellBits seeds) const
{
    while (seeds != 0) {
        // The group grows by both cells of each join that touches it until nothing is added. Cells
        // reached this way count even when they are not among the seeds.
        TCellBits group = CellBit(LowestCell(seeds));
        for (;;) {
            const TCellBits next = group | CellsOf(joins & Touching(group));
            if (next == group)
                break;
            group = next;
        }
        if (CountCells(group) % 2 != 0)
            return group;
        seeds &= ~group;
    }
    return 0;
}

TCandidates::TCandidates(const TCandidateGrid& grid, const TPosition& position, bool countMarks, int lifted)
    : grid_(&grid)
{
    const int n = grid.CellCount();
    for (int cell = 0; cell < n; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        // A negative cover means no domino lies there; the lifted domino's cells count as free
        // too.
        if (at < position.Cover.size() && (position.Cover[at] < 0 || position.Cover[at] == lifted))
            free_ |= CellBit(cell);
    }
    const auto open = [this](TDomino pair) {
        if (pair.A >= 1 && pair.A <= MaxGridValue && pair.B >= 1 && pair.B <= MaxGridValue)
            open_ |= PairBit(PairIndex(pair.A, pair.B));
    };
    for (const TDomino& pair : position.Available)
        open(pair);
    if (lifted >= 0 && static_cast<std::size_t>(lifted) < position.Laid.size())
        open(position.Laid[static_cast<std::size_t>(lifted)].Pair());
    TEdgeBits withOpenPair;
    for (std::uint64_t pairs = open_; pairs != 0; pairs &= pairs - 1)
        withOpenPair |= grid.PairEdges(std::countr_zero(pairs));
    // Both cells must be free: the shifted mask tests the partner at the anchor's bit.
    live_ = {grid.Edges().Across & free_ & (free_ >> 1), grid.Edges().Down & free_ & (free_ >> grid.Cols())};
    live_ &= withOpenPair;
    if (countMarks)
        for (const auto& [a, b] : position.EdgeMarks.All())
            Remove(TPlacement{a, b});
    // Three open pairs and six free cells give true. Deciding a candidate takes one pair and two
    // cells, so the answer holds from then on and is not worked out again.
    mandatory_ = 2 * std::popcount(open_) == CountCells(free_);
}

TCandidates::TCandidates(const TCandidateGrid& grid) : grid_(&grid)
{
    free_ = grid.AllCells();
    // Eight rows give 36 pairs, which exactly fill the 72 cells of a board with nine columns.
    const int values = grid.Rows() < MaxGridValue ? grid.Rows() : MaxGridValue;
    for (int high = 1; high <= values; ++high)
        for (int low = 1; low <= high; ++low)
            open_ |= PairBit(PairIndex(high, low));
    live_ = grid.Edges();
    TEdgeBits withOpenPair;
    for (std::uint64_t pairs = open_; pairs != 0; pairs &= pairs - 1)
        withOpenPair |= grid.PairEdges(std::countr_zero(pairs));
    live_ &= withOpenPair;
    mandatory_ = 2 * std::popcount(open_) == CountCells(free_);
}

// Candidates are stored at their anchors, so those that end on this cell are looked up at its left
// and upper neighbours. The checks also keep the shift count from going negative.
int TCandidates::CellCount(int cell) const
{
    const int cols = grid_->Cols();
    int count = HasCell(live_.Across, cell) + HasCell(live_.Down, cell);
    if (cell % cols != 0)
        count += HasCell(live_.Across, cell - 1);
    if (cell >= cols)
        count += HasCell(live_.Down, cell - cols);
    return count;
}

int TCandidates::EmptyCell() const
{
    const TCellBits empty = free_ & ~grid_->CellsOf(live_);
    return empty != 0 ? LowestCell(empty) : -1;
}

int TCandidates::EmptyPair() const
{
    // With pairs to spare, one that fits nowhere is no contradiction.
    if (!mandatory_)
        return -1;
    for (std::uint64_t pairs = open_; pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        if (!OfPair(pair).Any())
            return pair;
    }
    return -1;
}

// The caller must pass a live candidate; nothing is checked here, unlike in the overload that
// takes a TPlacement.
void TCandidates::Decide(int anchor, bool across)
{
    const TCellBits cells = CellBit(anchor) | CellBit(across ? anchor + 1 : anchor + grid_->Cols());
    const int pair = grid_->PairAt(anchor, across);
    (across ? decided_.Across : decided_.Down) |= CellBit(anchor);
    free_ &= ~cells;
    TEdgeBits gone = grid_->Touching(cells);
    if (pair >= 0) {
        open_ &= ~PairBit(pair);
        gone |= grid_->PairEdges(pair);
    }
    live_ &= ~gone;
}

bool TCandidates::IsCandidate(TPlacement placement) const
{
    int anchor = 0;
    bool across = false;
    return grid_->Locate(placement, anchor, across) && HasCell(across ? live_.Across : live_.Down, anchor);
}

bool TCandidates::Decide(TPlacement placement)
{
    int anchor = 0;
    bool across = false;
    if (!IsCandidate(placement) || !grid_->Locate(placement, anchor, across))
        return false;
    Decide(anchor, across);
    return true;
}

// Only this placement goes: its cells and pair stay undecided, so a cell or pair may be left
// without a candidate.
bool TCandidates::Remove(TPlacement placement)
{
    int anchor = 0;
    bool across = false;
    if (!IsCandidate(placement) || !grid_->Locate(placement, anchor, across))
        return false;
    (across ? live_.Across : live_.Down) &= ~CellBit(anchor);
    return true;
}

std::vector<TPlacement> TCandidates::Placements(const TEdgeBits& edges) const
{
    // Row by row by anchor, across before down, as a reader scans the board.
    std::vector<TPlacement> placements;
    for (TCellBits all = edges.Across | edges.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        if (HasCell(edges.Across, anchor))
            placements.push_back(grid_->PlacementOf(anchor, true));
        if (HasCell(edges.Down, anchor))
            placements.push_back(grid_->PlacementOf(anchor, false));
    }
    return placements;
}

std::vector<TPlacement> TCandidates::Candidates() const { return Placements(live_); }

std::vector<TPlacement> TCandidates::Decided() const { return Placements(decided_); }

std::vector<TPlacement> TCandidates::CandidatesOfCell(TCellAt cell) const
{
    // Column 0 of row 2 would otherwise index the last cell of row 1.
    if (cell.Col < 1 || cell.Col > grid_->Cols() || cell.Row < 1 || cell.Row > grid_->Rows())
        return {};
    return Placements(OfCell(grid_->CellIndex(cell)));
}

std::vector<TPlacement> TCandidates::CandidatesOfPair(TDomino pair) const
{
    // A value of 11 would index past the 55 pair masks.
    if (pair.A < 1 || pair.A > MaxGridValue || pair.B < 1 || pair.B > MaxGridValue)
        return {};
    return Placements(OfPair(PairIndex(pair.A, pair.B)));
}
