#include "model/Generate.h"

#include <bit>
#include <cassert>
#include <chrono>
#include <limits>
#include <vector>

namespace {

// Depth first over copies of the state: the singles decide what they can,
// then the item with the fewest candidates splits the coverings among its
// candidates, each covering in exactly one branch.
int Count(const TCandidates& start, int limit, std::int64_t& nodes)
{
    TCandidates state = start;
    if (!Reason(state, TLevel::Leicht))
        return 0;
    if (state.IsSolved())
        return 1;
    if (--nodes < 0)
        return -1;
    TEdgeBits branch;
    int fewest = std::numeric_limits<int>::max();
    for (TCellBits cells = state.FreeCells(); cells != 0 && fewest > 2; cells &= cells - 1) {
        const int cell = LowestCell(cells);
        const int count = state.CellCount(cell);
        if (count < fewest) {
            fewest = count;
            branch = state.OfCell(cell);
        }
    }
    if (state.PairsMustAllBeLaid())
        for (std::uint64_t pairs = state.OpenPairs(); pairs != 0 && fewest > 2; pairs &= pairs - 1) {
            const TEdgeBits edges = state.OfPair(std::countr_zero(pairs));
            const int count = edges.Count();
            if (count < fewest) {
                fewest = count;
                branch = edges;
            }
        }
    int total = 0;
    for (TCellBits all = branch.Across | branch.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? branch.Across : branch.Down, anchor))
                continue;
            TCandidates next = state;
            next.Decide(anchor, across);
            const int found = Count(next, limit - total, nodes);
            if (found < 0)
                return -1;
            total += found;
            if (total >= limit)
                return limit;
        }
    }
    return total;
}

std::vector<std::int32_t> NumbersOf(const TBoard& board, std::int32_t cols, std::int32_t rows)
{
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(cols * rows));
    for (std::int32_t c = 1; c <= cols; ++c)
        for (std::int32_t r = 1; r <= rows; ++r)
            numbers[static_cast<std::size_t>((r - 1) * cols + (c - 1))] = board[c][r].Value;
    return numbers;
}

// Whether the rules of level finish the deal and those below do not.
bool RatesExactly(const TCandidates& start, TLevel level)
{
    TCandidates state = start;
    if (level != TLevel::Leicht) {
        if (!Reason(state, static_cast<TLevel>(static_cast<int>(level) - 1)) || state.IsSolved())
            return false;
    }
    return Reason(state, level) && state.IsSolved();
}

// The playing cells as InitBoard leaves them, for a new tiling.
void Untile(TPuzzle& puzzle)
{
    for (std::int32_t c = 1; c <= puzzle.Cols; ++c)
        for (std::int32_t r = 1; r <= puzzle.Rows; ++r) {
            TCell& cell = puzzle.Board[c][r];
            cell.Occupied = false;
            cell.DominoNo = 0;
            cell.Dir = ' ';
            cell.Color = puzzle.BackColor;
            cell.Value = 0;
            cell.Half1 = 0;
            cell.Half2 = 0;
        }
}

} // namespace

int CountCoverings(const TCandidates& state, int limit, std::int64_t maxNodes)
{
    assert(limit >= 1);
    std::int64_t nodes = maxNodes;
    return Count(state, limit, nodes);
}

TDealResult DealNumbersAtLevel(TPuzzle& puzzle, TLevel level, const TDealBudget& budget)
{
    assert(level != TLevel::None);
    TDealResult result;
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        if (result.Deals > 0 && result.Deals % budget.DealsPerTiling == 0) {
            Untile(puzzle);
            [[maybe_unused]] const bool tiled = puzzle.PlaceDominoes(1, 0, 1);
            assert(tiled);
            ++result.Tilings;
        }
        puzzle.DealNumbers();
        ++result.Deals;
        const TCandidateGrid grid(puzzle.Cols, puzzle.Rows, NumbersOf(puzzle.Board, puzzle.Cols, puzzle.Rows));
        const TCandidates state(grid);
        // The count first: it is cheaper than the rules, and most deals have
        // more than one covering.
        if (CountCoverings(state, 2) == 1 && RatesExactly(state, level)) {
            result.Found = true;
            return result;
        }
        if (result.Deals >= budget.MaxDeals)
            return result;
        if (budget.MaxMilliseconds > 0 && result.Deals % 32 == 0 &&
            std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(budget.MaxMilliseconds))
            return result;
    }
}

TRating RateDeal(const TBoard& board, std::int32_t cols, std::int32_t rows)
{
    const TCandidateGrid grid(cols, rows, NumbersOf(board, cols, rows));
    const TCandidates state(grid);
    TRating rating;
    rating.Coverings = CountCoverings(state, 2, std::numeric_limits<std::int64_t>::max());
    if (rating.Coverings == 1)
        rating.Level = Rate(state);
    return rating;
}
