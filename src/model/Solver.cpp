/*
 * Decides whether, and in how many ways, the free cells of a position can still be covered. The
 * work is done by Count, which recurses over copies of the candidate state; CountCoverings gives
 * it a node budget, and the other questions reach it through that. TCompletions searches once when
 * built and keeps the covering found, so that later questions about a single placement can often
 * be answered without searching again. FindDeadEnd names a reason for a stuck position and then
 * tries laid dominoes one by one for removal. TilingOf and LayDomino do no searching: they read a
 * board and edit a position.
 */
#include "model/Solver.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

#include "model/Rules.h"

namespace {

// Counted down by one per branching, this does not run out in practice, so callers passing it need
// not handle -1.
constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();

// Depth first over copies of the state: the singles decide what they can, a
// group of free cells the candidates join that holds an odd number of them
// ends the branch, and the item with the fewest candidates splits the
// coverings among its candidates, each covering in exactly one branch.
int Count(const TCandidates& start, int limit, std::int64_t& nodes, TEdgeBits* first, int found)
{
    TCandidates state = start;
    if (!Reason(state, TLevel::Leicht))
        return 0;
    if (state.IsSolved()) {
        // Only the very first covering of the whole search is kept; found carries what earlier
        // branches have already counted.
        if (first && found == 0)
            *first = state.DecidedEdges();
        return 1;
    }
    // Charged only where a split is needed: with a budget of 0, a state the singles solve still
    // returns 1, while one that must branch returns -1. The counter is shared by reference across
    // the whole tree.
    if (--nodes < 0)
        return -1;
    TEdgeBits branch;
    int fewest = std::numeric_limits<int>::max();
    // The scan stops at the first cell with two candidates, which also skips the scan over pairs
    // below.
    for (TCellBits cells = state.FreeCells(); cells != 0 && fewest > 2; cells &= cells - 1) {
        const int cell = LowestCell(cells);
        const int count = state.CellCount(cell);
        if (count < fewest) {
            fewest = count;
            branch = state.OfCell(cell);
        }
    }
    // Splitting on a pair is exact only if that pair has to be laid; otherwise coverings that
    // leave it out would fall in no branch and go uncounted.
    if (state.PairsMustAllBeLaid())
        for (std::uint64_t pairs = state.OpenPairs(); pairs != 0 && fewest > 2; pairs &= pairs - 1) {
            const TEdgeBits edges = state.OfPair(std::countr_zero(pairs));
            const int count = edges.Count();
            if (count < fewest) {
                fewest = count;
                branch = edges;
            }
        }
    const TCandidateGrid& grid = state.Grid();
    if (grid.OddGroup(state.Live(), state.FreeCells()) != 0)
        return 0;
    int total = 0;
    // One cell can anchor both an across and a down candidate, so the two sets are merged here and
    // each direction is tested on its own.
    for (TCellBits all = branch.Across | branch.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? branch.Across : branch.Down, anchor))
                continue;
            TCandidates next = state;
            next.Decide(anchor, across);
            // The branch gets only what is left of the limit. With limit 2 and one covering found,
            // the next branch runs with limit 1 and found 1, so it stops at its first covering and
            // leaves first untouched.
            const int more = Count(next, limit - total, nodes, first, found + total);
            // Giving up discards the partial total, so a count returned is never one cut short by
            // the budget.
            if (more < 0)
                return -1;
            total += more;
            if (total >= limit)
                return limit;
        }
    }
    return total;
}

bool Completable(const TCandidates& state)
{
    return CountCoverings(state, 1, Unlimited) > 0;
}

} // namespace

int CountCoverings(const TCandidates& state, int limit, std::int64_t maxNodes, TEdgeBits* first)
{
    // A solved state returns 1 whatever the limit, so a limit below 1 would not be kept.
    assert(limit >= 1);
    std::int64_t nodes = maxNodes;
    return Count(state, limit, nodes, first, 0);
}

TCompletions::TCompletions(const TCandidates& state) : state_(state)
{
    Search();
}

// Members are initialised in the order they are declared, so grid_ must stay ahead of state_,
// which is built from *grid_.
TCompletions::TCompletions(const TPosition& position, bool countMarks)
    : grid_(std::make_unique<TCandidateGrid>(position)), state_(*grid_, position, countMarks)
{
    Search();
}

TCompletions::~TCompletions() = default;

void TCompletions::Search()
{
    count_ = CountCoverings(state_, 1, Unlimited, &firstEdges_);
    if (count_ > 0) {
        // Leaves only what the completion adds to the state; placements decided beforehand do not
        // appear in first_.
        firstEdges_ &= ~state_.DecidedEdges();
        first_ = state_.Placements(firstEdges_);
    }
}

bool TCompletions::Several()
{
    // Search stops at one covering, so a count of 1 means at least one. The search for a second is
    // put off until asked for; once it finds one, count_ stays 2 and later calls return at once.
    if (count_ == 1)
        count_ = CountCoverings(state_, 2, Unlimited);
    return count_ > 1;
}

bool TCompletions::Without(TPlacement placement)
{
    // A placement that is no candidate is in no completion, so the answer is simply whether there
    // is a completion at all.
    if (count_ == 0 || !state_.IsCandidate(placement))
        return count_ > 0;
    // Both orders of the two cells are compared, as the caller may name either one as the anchor.
    if (std::find(first_.begin(), first_.end(), placement) == first_.end() &&
        std::find(first_.begin(), first_.end(), TPlacement{placement.Partner, placement.Anchor}) == first_.end())
        return true;
    TCandidates without = state_;
    without.Remove(placement);
    return Completable(without);
}

bool TCompletions::With(TPlacement placement)
{
    if (count_ == 0 || !state_.IsCandidate(placement))
        return false;
    if (std::find(first_.begin(), first_.end(), placement) != first_.end() ||
        std::find(first_.begin(), first_.end(), TPlacement{placement.Partner, placement.Anchor}) != first_.end())
        return true;
    // The known completion does not use the placement, so it is laid on a copy and a new search
    // decides.
    TCandidates with = state_;
    with.Decide(placement);
    return Completable(with);
}

TDeadEnd FindDeadEnd(const TPosition& position, const std::vector<TCellAt>& recentFirst)
{
    const TCandidateGrid grid(position);
    return FindDeadEnd(grid, position, recentFirst);
}

TDeadEnd FindDeadEnd(const TCandidateGrid& grid, const TPosition& position, const std::vector<TCellAt>& recentFirst)
{
    // Precondition: the position is stuck. That is not checked here, and one that can be completed
    // would still be given a reason.
    const TCandidates state(grid, position, false);
    TDeadEnd dead;
    dead.Reason = TDeadEndReason::NoCovering;
    if (const int cell = state.EmptyCell(); cell >= 0) {
        dead.Reason = TDeadEndReason::CellBlocked;
        dead.Cell = grid.CellOf(cell);
    } else if (const int pair = state.EmptyPair(); pair >= 0) {
        dead.Reason = TDeadEndReason::PairNowhere;
        dead.Pair = PairOfIndex(pair);
    } else if (const TCellBits group = grid.OddGroup(grid.Adjacent(state.FreeCells()), state.FreeCells())) {
        // The groups of free cells joined by edges, whatever their numbers.
        dead.Reason = TDeadEndReason::OddRegion;
        dead.Cell = grid.CellOf(LowestCell(group));
        dead.RegionSize = CountCells(group);
    }

    // A laid domino whose removal opens the way again: the recent ones
    // first, then the others in board order, each tried once.
    std::vector<int> order;
    // Marked by index, so a domino named twice, or by both its cells, is tried once. With three
    // laid and the last one named as recent, the order is 2, 0, 1; a cell no laid domino covers
    // adds nothing.
    std::vector<char> listed(position.Laid.size(), 0);
    for (const TCellAt anchor : recentFirst)
        for (std::size_t i = 0; i < position.Laid.size(); ++i)
            if (!listed[i] && (position.Laid[i].Anchor == anchor || position.Laid[i].Partner == anchor)) {
                listed[i] = 1;
                order.push_back(static_cast<int>(i));
            }
    for (std::size_t i = 0; i < position.Laid.size(); ++i)
        if (!listed[i])
            order.push_back(static_cast<int>(i));
    for (const int index : order) {
        // Each try is a full search with that one domino left out. If none succeeds, HasTakeOff
        // stays false.
        if (!Completable(TCandidates(grid, position, false, index)))
            continue;
        const TLaidDomino& domino = position.Laid[static_cast<std::size_t>(index)];
        dead.HasTakeOff = true;
        dead.TakeOff = {domino.Anchor, domino.Partner};
        dead.TakeOffPair = domino.Pair();
        break;
    }
    return dead;
}

bool IsCompletable(const TPosition& position, bool countMarks)
{
    // A board without cells has nothing to cover and counts as completable, before any grid is
    // built.
    if (position.Cols < 1 || position.Rows < 1)
        return true;
    const TCandidateGrid grid(position);
    return Completable(TCandidates(grid, position, countMarks));
}

std::vector<TPlacement> TilingOf(const TBoard& board, std::int32_t cols, std::int32_t rows)
{
    std::vector<TPlacement> tiling;
    // Playing cells start at 1 because of the border ring. The size checks let a board smaller
    // than cols by rows give a shorter list instead of being read past its end.
    for (std::int32_t c = 1; c <= cols && static_cast<std::size_t>(c) < board.size(); ++c)
        for (std::int32_t r = 1; r <= rows && static_cast<std::size_t>(r) < board[static_cast<std::size_t>(c)].size(); ++r) {
            const TCell& cell = board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            // The cell bearing the direction is taken as the anchor, so a domino is listed once
            // only if just one of its cells bears it.
            if (cell.DominoNo > 0 && (cell.Dir == 'H' || cell.Dir == 'V'))
                tiling.push_back({{c, r}, PartnerOfAnchor({c, r}, cell.Dir)});
        }
    return tiling;
}

void LayDomino(TPosition& position, TPlacement placement)
{
    const TLaidDomino domino = MakeLaidDomino(placement, [&](TCellAt cell) { return position.Number(cell); });
    const auto listed = std::find(position.Available.begin(), position.Available.end(), domino.Pair());
    // Only one entry is removed; a pair not listed leaves the list as it is.
    if (listed != position.Available.end())
        position.Available.erase(listed);
    // Column by column, top to bottom, by anchor; the cover indices follow.
    const auto before = [](const TLaidDomino& x, const TLaidDomino& y) {
        return x.Anchor.Col < y.Anchor.Col || (x.Anchor.Col == y.Anchor.Col && x.Anchor.Row < y.Anchor.Row);
    };
    // The binary search relies on Laid already being in this order.
    position.Laid.insert(std::upper_bound(position.Laid.begin(), position.Laid.end(), domino, before), domino);
    // An insertion shifts the indices behind it: laid at 1, the old 1 and 2 become 2 and 3. Hence
    // the whole cover is rebuilt.
    std::fill(position.Cover.begin(), position.Cover.end(), -1);
    for (std::size_t i = 0; i < position.Laid.size(); ++i)
        for (const TCellAt cell : {position.Laid[i].Anchor, position.Laid[i].Partner})
            position.Cover[static_cast<std::size_t>(position.CellIndex(cell))] = static_cast<int>(i);
}
