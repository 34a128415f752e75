#include "model/Generate.h"

#include <bit>
#include <cassert>
#include <chrono>
#include <limits>
#include <vector>

namespace {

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
    if (const TLevel below = LevelBelow(level); below != TLevel::None) {
        if (!Reason(state, below) || state.IsSolved())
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
    return RateNumbers(cols, rows, NumbersOf(board, cols, rows));
}

TRating RateNumbers(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers)
{
    const TCandidateGrid grid(cols, rows, numbers);
    const TCandidates state(grid);
    TRating rating;
    rating.Coverings = CountCoverings(state, 2, std::numeric_limits<std::int64_t>::max());
    if (rating.Coverings == 1)
        rating.Level = Rate(state);
    return rating;
}
