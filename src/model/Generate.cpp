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

// A dealt tiling as the repair changes it: each domino's two cells and the
// numbers on every cell, by CellIndex.
struct TDeal {
    std::vector<int> Anchor;
    std::vector<int> Partner;
    std::vector<int> DominoOf;
    std::vector<std::int32_t> Numbers;
};

TDeal ReadDeal(const TPuzzle& puzzle)
{
    TDeal deal;
    deal.Numbers = NumbersOf(puzzle.Board, puzzle.Cols, puzzle.Rows);
    deal.DominoOf.assign(deal.Numbers.size(), -1);
    for (std::int32_t c = 1; c <= puzzle.Cols; ++c)
        for (std::int32_t r = 1; r <= puzzle.Rows; ++r) {
            const TCell& cell = puzzle.Board[c][r];
            if (cell.DominoNo <= 0)
                continue;
            const TCellAt partner = PartnerOfAnchor({c, r}, cell.Dir);
            const int anchor = (r - 1) * puzzle.Cols + (c - 1);
            const int other = (partner.Row - 1) * puzzle.Cols + (partner.Col - 1);
            deal.DominoOf[static_cast<std::size_t>(anchor)] = deal.DominoOf[static_cast<std::size_t>(other)] =
                static_cast<int>(deal.Anchor.size());
            deal.Anchor.push_back(anchor);
            deal.Partner.push_back(other);
        }
    return deal;
}

// Writes the numbers back onto the tiled board, halves and values alike.
void WriteDeal(TPuzzle& puzzle, const TDeal& deal)
{
    for (std::size_t d = 0; d < deal.Anchor.size(); ++d) {
        const int anchor = deal.Anchor[d];
        const int partner = deal.Partner[d];
        TCell& cell = puzzle.Board[anchor % puzzle.Cols + 1][anchor / puzzle.Cols + 1];
        cell.Half1 = static_cast<std::uint8_t>(deal.Numbers[static_cast<std::size_t>(anchor)]);
        cell.Half2 = static_cast<std::uint8_t>(deal.Numbers[static_cast<std::size_t>(partner)]);
        cell.Value = cell.Half1;
        puzzle.Board[partner % puzzle.Cols + 1][partner / puzzle.Cols + 1].Value = cell.Half2;
    }
}

// What the rules make of a deal aimed at level: whether they finish it, or
// the rules of the level below already do, and the free cells where the
// singles get stuck.
struct TVerdict {
    bool Found = false;
    bool TooEasy = false;
    TCellBits Stuck = 0;
    int Score() const { return CountCells(Stuck); }
};

TVerdict Judge(const TCandidateGrid& grid, TLevel level)
{
    TVerdict verdict;
    const TLevel easiest = RuledLevels.front().Id;
    TCandidates state(grid);
    // Never stuck on a contradiction: the tiling is a covering, and the
    // rules remove no placement of a covering.
    Reason(state, easiest);
    if (state.IsSolved()) {
        verdict.Found = level == easiest;
        verdict.TooEasy = !verdict.Found;
        return verdict;
    }
    verdict.Stuck = state.FreeCells();
    // Rules finish only a deal with one covering, and the count from where
    // the singles stop is cheaper than the higher rules.
    if (level == easiest || CountCoverings(state, 2) != 1)
        return verdict;
    const TLevel below = LevelBelow(level);
    if (below != easiest && Reason(state, below) && state.IsSolved()) {
        verdict.TooEasy = true;
        return verdict;
    }
    verdict.Found = Reason(state, level) && state.IsSolved();
    return verdict;
}

// New numbers on four cells of a deal.
struct TChange {
    std::size_t Cells[4] = {0, 0, 0, 0};
    std::int32_t Numbers[4] = {0, 0, 0, 0};
    friend bool operator==(const TChange&, const TChange&) = default;
};

// A random cell of a non-empty set.
int AnyCell(TCellBits cells, Random& random)
{
    for (int skip = random.Next(CountCells(cells)); skip > 0; --skip)
        cells &= cells - 1;
    return LowestCell(cells);
}

// The pair of a domino on a cell of from and that of another on a cell of
// to change places, each turned at random (the same domino twice turns
// over). Returns the change; back undoes it.
TChange SwapPairs(TDeal& deal, TCellBits from, TCellBits to, Random& random, TChange& back)
{
    const auto one = static_cast<std::size_t>(deal.DominoOf[static_cast<std::size_t>(AnyCell(from, random))]);
    const auto two = static_cast<std::size_t>(deal.DominoOf[static_cast<std::size_t>(AnyCell(to, random))]);
    const std::size_t cells[4] = {static_cast<std::size_t>(deal.Anchor[one]), static_cast<std::size_t>(deal.Partner[one]),
                                  static_cast<std::size_t>(deal.Anchor[two]), static_cast<std::size_t>(deal.Partner[two])};
    std::int32_t before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = deal.Numbers[cells[i]];
    const bool turnOne = random.Next(2) == 1;
    const bool turnTwo = random.Next(2) == 1;
    if (one == two) {
        deal.Numbers[cells[0]] = before[1];
        deal.Numbers[cells[1]] = before[0];
    } else {
        deal.Numbers[cells[0]] = before[turnOne ? 3 : 2];
        deal.Numbers[cells[1]] = before[turnOne ? 2 : 3];
        deal.Numbers[cells[2]] = before[turnTwo ? 1 : 0];
        deal.Numbers[cells[3]] = before[turnTwo ? 0 : 1];
    }
    TChange change;
    for (int i = 0; i < 4; ++i) {
        change.Cells[i] = back.Cells[i] = cells[i];
        change.Numbers[i] = deal.Numbers[cells[i]];
        back.Numbers[i] = before[i];
    }
    return change;
}

void Undo(TDeal& deal, const TChange& back)
{
    for (int i = 0; i < 4; ++i)
        deal.Numbers[back.Cells[i]] = back.Numbers[i];
}

// How many changes one deal gets before the next deal is tried, in all and
// since the singles last got further.
constexpr int RepairStepsPerDomino = 4;
constexpr int StaleStepsPerDomino = 1;

// Repairs the deal where the rules get stuck: the pair of a domino there
// and that of another anywhere change places (each turned at random), and
// the change stays when the singles get at least as far and the rules of
// the level below do not finish the deal. True, and the board holds the
// repaired deal, when the rules of the level finish it and those below do not.
bool Repair(TPuzzle& puzzle, TLevel level, TCandidateGrid& grid)
{
    Random& random = puzzle.Rand();
    TDeal deal = ReadDeal(puzzle);
    const int dominoes = static_cast<int>(deal.Anchor.size());
    grid.SetNumbers(deal.Numbers);
    TVerdict current = Judge(grid, level);
    // The last change turned down and the one that undoes the last change
    // kept: neither is judged again (a source that always draws the same
    // would otherwise judge them over and over).
    TChange refused;
    TChange undo;
    for (int step = 0, stale = 0; !current.Found; ++step, ++stale) {
        if (step == RepairStepsPerDomino * dominoes || stale == StaleStepsPerDomino * dominoes)
            return false;
        // A deal the singles finish changes anywhere.
        const TCellBits where = current.Stuck != 0 ? current.Stuck : grid.AllCells();
        TChange back;
        const TChange change = SwapPairs(deal, where, grid.AllCells(), random, back);
        if (!(change == refused) && !(change == undo)) {
            grid.SetNumbers(deal.Numbers);
            const TVerdict next = Judge(grid, level);
            if (!next.TooEasy && (next.Found || current.TooEasy || next.Score() <= current.Score())) {
                if (current.TooEasy || next.Score() < current.Score())
                    stale = 0;
                current = next;
                undo = back;
                continue;
            }
            refused = change;
        }
        Undo(deal, back);
    }
    assert(CountCoverings(TCandidates(grid), 2, std::numeric_limits<std::int64_t>::max()) == 1);
    WriteDeal(puzzle, deal);
    return true;
}

// How hard the rules find a deal aimed at the hardest level. From where
// "Schwer" stops, the assumption of "Sehr schwer" goes in rounds: each
// round rules out every candidate one assumption refutes there, then
// "Schwer" goes on. The round that rules out the fewest is where the level
// comes closest to getting stuck; none at all there, and it is stuck.
struct THardness {
    bool Beyond = false;           // one covering, and "Schwer" does not finish it
    int Removals = 0;              // the fewest a round ruled out (above the limit: cut short)
    TCellBits Hard = 0;            // the cells free where "Schwer" stops
    bool Known = false;            // Level is the deal's
    TLevel Level = TLevel::None;
};

// The candidates of first are tried first in each round; refuted gains the
// candidates the rounds ruled out.
THardness Measure(const TCandidateGrid& grid, const TEdgeBits& tiling, int limit, const TEdgeBits& first,
                  TEdgeBits& refuted)
{
    THardness hardness;
    TCandidates state(grid);
    Reason(state, RuledLevels.front().Id);
    if (state.IsSolved() || CountCoverings(state, 2) != 1)
        return hardness;
    // A deal with one covering never runs into a contradiction.
    Reason(state, TLevel::Schwer);
    if (state.IsSolved())
        return hardness;
    hardness.Beyond = true;
    hardness.Hard = state.FreeCells();
    hardness.Removals = std::numeric_limits<int>::max();
    for (;;) {
        TEdgeBits removed;
        const int removals = CountAssumptionRemovals(state, limit, &removed, tiling, first);
        refuted |= removed;
        hardness.Removals = std::min(hardness.Removals, removals);
        if (removals == 0)
            break;
        state.Remove(removed);
        Reason(state, TLevel::Schwer);
        if (state.IsSolved()) {
            hardness.Known = true;
            hardness.Level = TLevel::SehrSchwer;
            return hardness;
        }
    }
    // "Sehr schwer" is stuck; the deeper assumption goes on from there.
    hardness.Known = true;
    Reason(state, TLevel::Extrem);
    hardness.Level = state.IsSolved() ? TLevel::Extrem : TLevel::None;
    return hardness;
}

// Changes per domino a climb gets, in all and since it last got closer.
constexpr int ClimbStepsPerDomino = 40;
constexpr int StaleClimbStepsPerDomino = 4;

// From a deal of "Sehr schwer", a climb over pair swaps that keep one
// covering and need more than "Schwer": a change stays when the round of
// fewest removals rules out no more than before, until the rules of "Sehr
// schwer" get stuck and those of "Extrem" finish the deal. The tiling's own
// dominoes are never tried: no rule rules out a placement of a covering.
// True, and the board holds that deal, when it gets there within its changes.
bool Climb(TPuzzle& puzzle, TCandidateGrid& grid)
{
    Random& random = puzzle.Rand();
    TDeal deal = ReadDeal(puzzle);
    const int dominoes = static_cast<int>(deal.Anchor.size());
    TEdgeBits tiling;
    for (int d = 0; d < dominoes; ++d)
        (deal.Partner[d] == deal.Anchor[d] + 1 ? tiling.Across : tiling.Down) |= CellBit(deal.Anchor[d]);
    grid.SetNumbers(deal.Numbers);
    // What the last kept deal's rounds ruled out is mostly ruled out again
    // after a swap: tried first, it brings a round over its limit soon.
    TEdgeBits refuted;
    THardness current = Measure(grid, tiling, std::numeric_limits<int>::max() - 1, {}, refuted);
    if (!current.Beyond)
        return false;
    for (int step = 0, stale = 0; step < ClimbStepsPerDomino * dominoes && stale < StaleClimbStepsPerDomino * dominoes;
         ++step, ++stale) {
        TChange back;
        SwapPairs(deal, current.Hard, current.Hard, random, back);
        grid.SetNumbers(deal.Numbers);
        // One change in three may lose a little, so the climb gets off a ledge.
        const int slack = random.Next(3) == 0 ? 2 : 0;
        TEdgeBits nextRefuted;
        const THardness next = Measure(grid, tiling, current.Removals + 2, refuted, nextRefuted);
        if (next.Known && next.Level == TLevel::Extrem) {
            WriteDeal(puzzle, deal);
            return true;
        }
        if (next.Beyond && next.Removals <= current.Removals + slack && !(next.Known && next.Level == TLevel::None)) {
            if (next.Removals < current.Removals)
                stale = 0;
            current = next;
            refuted = nextRefuted;
            continue;
        }
        Undo(deal, back);
    }
    return false;
}

// How many removals the rules of level itself make on the way through the
// dealt board.
int TopSteps(const TPuzzle& puzzle, TLevel level)
{
    const TCandidateGrid grid(puzzle.Cols, puzzle.Rows, NumbersOf(puzzle.Board, puzzle.Cols, puzzle.Rows));
    TCandidates state(grid);
    Reason(state, LevelBelow(level));
    int steps = 0;
    Reason(state, level, &steps);
    return steps;
}

// How many rivals a "Sehr schwer" deal that one assumption finishes gets.
constexpr int SehrSchwerRivals = 2;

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
    TCandidateGrid grid(puzzle.Cols, puzzle.Rows, {});
    for (;;) {
        if (result.Deals > 0 && result.Deals % budget.DealsPerTiling == 0) {
            Untile(puzzle);
            [[maybe_unused]] const bool tiled = puzzle.PlaceDominoes(1, 0, 1);
            assert(tiled);
            ++result.Tilings;
        }
        puzzle.DealNumbers();
        ++result.Deals;
        // The top level climbs from a deal of the level below: no repair of a
        // random deal gets there.
        const bool top = level == TLevel::Extrem;
        if (top ? Repair(puzzle, LevelBelow(level), grid) && Climb(puzzle, grid) : Repair(puzzle, level, grid)) {
            result.Found = true;
            // A "Sehr schwer" deal that one assumption finishes gets a few
            // rivals on the same tiling; the first that needs more
            // assumptions takes its place.
            if (level == TLevel::SehrSchwer && TopSteps(puzzle, level) == 1) {
                const TDeal first = ReadDeal(puzzle);
                bool harder = false;
                for (int rival = 0; rival < SehrSchwerRivals && !harder; ++rival) {
                    puzzle.DealNumbers();
                    ++result.Deals;
                    harder = Repair(puzzle, level, grid) && TopSteps(puzzle, level) > 1;
                }
                if (!harder)
                    WriteDeal(puzzle, first);
            }
            return result;
        }
        if (result.Deals >= budget.MaxDeals)
            return result;
        if (budget.MaxMilliseconds > 0 &&
            std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(budget.MaxMilliseconds))
            return result;
    }
}

bool IsMadeAtSize(TLevel level, std::int32_t rows)
{
    // Measured: 10 x 9 in about ten seconds a puzzle, none at 9 x 8 and
    // below in a minute.
    return level != TLevel::Extrem || rows == 9;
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
