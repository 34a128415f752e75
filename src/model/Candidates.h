#pragma once
// The candidate placements of a position as bit masks, so that a rule is a
// few word operations and a copy of the state is a handful of words: the
// generator rates thousands of deals, and the assumption rule copies the
// state once per candidate it tries. No Qt here.
//
// Cells are numbered row by row from 0, as TPosition::CellIndex numbers them.
// A candidate is named by its anchor cell and its direction: an "across" mask
// holds the bit of the left cell of each candidate lying across, a "down"
// mask the bit of the upper cell of each candidate standing.

#include <bit>
#include <cstdint>
#include <vector>

#include "model/Cells.h"
#include "model/Position.h"
#include "model/Types.h"

// One bit per cell: up to 128 cells, the largest board has 90.
__extension__ typedef unsigned __int128 TCellBits;

inline constexpr int MaxGridCells = 128;
// Pairs of the values 1..10: 55 of them, one bit each in a 64-bit word.
inline constexpr int MaxGridValue = 10;

inline constexpr TCellBits CellBit(int cell) { return TCellBits{1} << cell; }
inline bool HasCell(TCellBits bits, int cell) { return ((bits >> cell) & 1U) != 0; }
inline int CountCells(TCellBits bits)
{
    return std::popcount(static_cast<std::uint64_t>(bits)) + std::popcount(static_cast<std::uint64_t>(bits >> 64));
}
// The lowest cell of a non-empty set.
inline int LowestCell(TCellBits bits)
{
    const auto low = static_cast<std::uint64_t>(bits);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

// A set of placements: across and down masks by anchor.
struct TEdgeBits {
    TCellBits Across = 0;
    TCellBits Down = 0;
    bool Any() const { return Across != 0 || Down != 0; }
    int Count() const { return CountCells(Across) + CountCells(Down); }
    TEdgeBits operator&(const TEdgeBits& o) const { return {Across & o.Across, Down & o.Down}; }
    TEdgeBits operator|(const TEdgeBits& o) const { return {Across | o.Across, Down | o.Down}; }
    TEdgeBits operator~() const { return {~Across, ~Down}; }
    TEdgeBits& operator&=(const TEdgeBits& o) { Across &= o.Across; Down &= o.Down; return *this; }
    TEdgeBits& operator|=(const TEdgeBits& o) { Across |= o.Across; Down |= o.Down; return *this; }
    friend bool operator==(const TEdgeBits&, const TEdgeBits&) = default;
};

// The bit of the unordered pair {a, b} of values 1..MaxGridValue.
inline constexpr int PairIndex(std::int32_t a, std::int32_t b)
{
    const TDomino pair = PairKey(a, b);
    return pair.A * (pair.A - 1) / 2 + (pair.B - 1);
}
// The pair of an index, larger value first.
TDomino PairOfIndex(int index);

// What does not change while a position is reasoned about: the board's shape,
// its numbers, and which placements carry which pair. Built once per position;
// a TCandidates points at it, so it neither moves nor copies.
class TCandidateGrid {
public:
    // The numbers and the shape of position; Cols x Rows at most MaxGridCells
    // cells, numbers 1..MaxGridValue (a cell showing anything else has no
    // candidate).
    explicit TCandidateGrid(const TPosition& position);
    // The same from bare numbers, by CellIndex (for the generator).
    TCandidateGrid(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers);
    TCandidateGrid(const TCandidateGrid&) = delete;
    TCandidateGrid& operator=(const TCandidateGrid&) = delete;

    // New numbers on the same shape (for the generator, which changes a deal
    // in place); the states made on the old numbers no longer fit.
    void SetNumbers(const std::vector<std::int32_t>& numbers);

    std::int32_t Cols() const { return cols_; }
    std::int32_t Rows() const { return rows_; }
    int CellCount() const { return cols_ * rows_; }
    int CellIndex(TCellAt cell) const { return (cell.Row - 1) * cols_ + (cell.Col - 1); }
    TCellAt CellOf(int index) const { return {index % cols_ + 1, index / cols_ + 1}; }
    std::int32_t Number(int cell) const { return numbers_[static_cast<std::size_t>(cell)]; }
    TCellBits AllCells() const { return all_; }

    // The placement with anchor cell, across or down.
    TPlacement PlacementOf(int anchor, bool across) const;
    // The anchor index and direction of a placement on two neighbouring
    // playing cells, whichever is named first; false for anything else.
    bool Locate(TPlacement placement, int& anchor, bool& across) const;
    // The pair a placement would use, or -1 when a cell shows no valid number.
    int PairAt(int anchor, bool across) const { return (across ? pairAcross_ : pairDown_)[anchor]; }

    // Every placement on the board, and those that carry one pair.
    const TEdgeBits& Edges() const { return edges_; }
    const TEdgeBits& PairEdges(int pair) const { return pairEdges_[static_cast<std::size_t>(pair)]; }
    // The placements that cover any cell of cells.
    TEdgeBits Touching(TCellBits cells) const
    {
        return {(cells | (cells >> 1)) & edges_.Across, (cells | (cells >> cols_)) & edges_.Down};
    }
    // The cells covered by any placement of edges.
    TCellBits CellsOf(const TEdgeBits& edges) const
    {
        return edges.Across | (edges.Across << 1) | edges.Down | (edges.Down << cols_);
    }
    // The cells edge-adjacent to any cell of cells (cells included).
    TCellBits Grow(TCellBits cells) const
    {
        return (cells | ((cells & ~lastColumn_) << 1) | ((cells & ~firstColumn_) >> 1) | (cells << cols_) |
                (cells >> cols_)) &
               all_;
    }
    // The placements on two neighbouring cells of cells, whatever their numbers.
    TEdgeBits Adjacent(TCellBits cells) const;
    // The first group, lowest cell first, with an odd number of cells among
    // the groups that joins makes of the cells of seeds: a cell is in the group
    // of another when a chain of joins leads from one to the other. No
    // dominoes can fill such a group. 0 when every group is even.
    TCellBits OddGroup(const TEdgeBits& joins, TCellBits seeds) const;

private:
    void Build();

    std::int32_t cols_ = 0;
    std::int32_t rows_ = 0;
    std::vector<std::int32_t> numbers_;
    TCellBits all_ = 0;
    TCellBits firstColumn_ = 0;   // cells with no left neighbour
    TCellBits lastColumn_ = 0;    // cells with no right neighbour
    TEdgeBits edges_;
    std::vector<TEdgeBits> pairEdges_;
    // PairAt by anchor, read by every rule in its inner loops.
    std::int8_t pairAcross_[MaxGridCells] = {};
    std::int8_t pairDown_[MaxGridCells] = {};
};

// The state the rules work on: which cells and pairs are still undecided,
// which placements are still candidates among them, and the dominoes decided
// so far. A plain value: copying it is how a rule tries an assumption.
class TCandidates {
public:
    // The laid dominoes' cells and the pairs no longer listed are decided
    // from the start; with countMarks, a placement across one of the player's
    // edge marks is no candidate; lifted names a laid domino (its index in
    // position.Laid) to take back off first, -1 for none.
    TCandidates(const TCandidateGrid& grid, const TPosition& position, bool countMarks, int lifted = -1);
    // Every cell undecided, every pair of the set for the grid's size (values
    // 1..Rows, as the game deals them) available.
    explicit TCandidates(const TCandidateGrid& grid);

    const TCandidateGrid& Grid() const { return *grid_; }

    TCellBits FreeCells() const { return free_; }
    std::uint64_t OpenPairs() const { return open_; }
    const TEdgeBits& Live() const { return live_; }
    const TEdgeBits& DecidedEdges() const { return decided_; }
    // True when the undecided pairs are exactly enough for the undecided
    // cells, so that every one of them must be laid somewhere.
    bool PairsMustAllBeLaid() const { return mandatory_; }

    // The candidates on a cell, and those that carry a pair.
    TEdgeBits OfCell(int cell) const { return live_ & grid_->Touching(CellBit(cell)); }
    TEdgeBits OfPair(int pair) const { return live_ & grid_->PairEdges(pair); }
    int CellCount(int cell) const;
    int PairCount(int pair) const { return OfPair(pair).Count(); }

    // A cell without a candidate, or a pair that must be laid and has none
    // (-1 when there is none).
    int EmptyCell() const;
    int EmptyPair() const;
    bool IsContradictory() const { return EmptyCell() >= 0 || EmptyPair() >= 0; }
    // Every cell decided.
    bool IsSolved() const { return free_ == 0; }

    // Decides a candidate: its cells and its pair leave the undecided ones,
    // and every candidate on those cells or with that pair goes.
    void Decide(int anchor, bool across);
    void Remove(const TEdgeBits& edges) { live_ &= ~edges; }

    // The same on board cells, for readers outside the rules.
    bool IsCandidate(TPlacement placement) const;
    bool Decide(TPlacement placement);
    bool Remove(TPlacement placement);
    std::vector<TPlacement> Candidates() const;
    std::vector<TPlacement> Decided() const;
    std::vector<TPlacement> CandidatesOfCell(TCellAt cell) const;
    std::vector<TPlacement> CandidatesOfPair(TDomino pair) const;
    std::vector<TPlacement> Placements(const TEdgeBits& edges) const;

private:
    const TCandidateGrid* grid_;
    TCellBits free_ = 0;
    std::uint64_t open_ = 0;
    TEdgeBits live_;
    TEdgeBits decided_;
    bool mandatory_ = false;
};
