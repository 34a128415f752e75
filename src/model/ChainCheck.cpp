/*
 * Replays a chain on copies of the candidates and accepts it when each link follows from the state
 * the links before it left. Replay turns a link's placements into bits with Edge, requires them to
 * be live, has LayHolds, RuleOutHolds or WallHolds judge the reason, and changes the state after
 * that, since a reason speaks of the position before its own link. Two states are kept: the outer
 * one, and an inner one copied from it when a trial within the chain begins. A trial ends in a
 * contradiction, and what passes back to the outer state is that its first placement is gone.
 */
#include "model/ChainCheck.h"

#include <bit>
#include <cstdint>

namespace {

// The shift needs a pair from 0 to 63, so callers test PairIndexOf's -1 before they come here.
std::uint64_t PairBit(int pair) { return std::uint64_t{1} << pair; }

// Columns and rows count from 1. Cells named by a link are tested here before CellIndex turns them
// into a bit position.
bool Inside(const TCandidateGrid& grid, TCellAt cell)
{
    return cell.Col >= 1 && cell.Row >= 1 && cell.Col <= grid.Cols() && cell.Row <= grid.Rows();
}

// The placement as a one-bit set, with its anchor and direction; false for
// two cells that are no placement of the board.
bool Edge(const TCandidateGrid& grid, TPlacement placement, TEdgeBits& edge, int& anchor, bool& across)
{
    if (!grid.Locate(placement, anchor, across))
        return false;
    // One anchor cell can begin a placement in either direction, so the direction picks the half
    // of the set and the anchor the bit in it.
    edge = across ? TEdgeBits{CellBit(anchor), 0} : TEdgeBits{0, CellBit(anchor)};
    return true;
}

int PairIndexOf(TDomino pair)
{
    // The range is tested before PairIndex is asked; -1 equals no pair index of the board, so
    // comparisons with it fail as they should.
    if (pair.A < 1 || pair.B < 1 || pair.A > MaxGridValue || pair.B > MaxGridValue)
        return -1;
    return PairIndex(pair.A, pair.B);
}

bool IsLive(const TCandidates& state, const TEdgeBits& edge) { return (state.Live() & edge).Any(); }

// The pairs of a set of placements.
std::uint64_t PairsOf(const TCandidateGrid& grid, const TEdgeBits& edges)
{
    std::uint64_t pairs = 0;
    // bits &= bits - 1 clears the lowest set bit, so 1100 becomes 1000 and then 0: one round for
    // each placement. Several places of one pair fold into the same bit.
    for (TCellBits bits = edges.Across; bits != 0; bits &= bits - 1)
        pairs |= PairBit(grid.PairAt(LowestCell(bits), true));
    for (TCellBits bits = edges.Down; bits != 0; bits &= bits - 1)
        pairs |= PairBit(grid.PairAt(LowestCell(bits), false));
    return pairs;
}

bool LayHolds(const TCandidates& state, const TLink& link, const TEdgeBits& edge, int anchor, bool across)
{
    const TCandidateGrid& grid = state.Grid();
    switch (link.Rule) {
    case TRule::CellSingle: {
        if (!Inside(grid, link.Cell) || !(link.Placement.Anchor == link.Cell || link.Placement.Partner == link.Cell))
            return false;
        const int cell = grid.CellIndex(link.Cell);
        // Equality with the one-bit set says both that the placement is a place of the cell and
        // that the cell has no other.
        return HasCell(state.FreeCells(), cell) && state.OfCell(cell) == edge;
    }
    case TRule::PairSingle: {
        const int pair = grid.PairAt(anchor, across);
        // A domino with one place left is forced there only when the whole set must be laid;
        // otherwise it could stay unused.
        return state.PairsMustAllBeLaid() && pair == PairIndexOf(link.Pair) && state.OfPair(pair) == edge;
    }
    default:
        return false;
    }
}

bool RuleOutHolds(const TCandidates& state, const TLink& link, const TEdgeBits& removed, TLink* tell)
{
    const TCandidateGrid& grid = state.Grid();
    switch (link.Rule) {
    case TRule::PairCoversCell: {
        const int pair = PairIndexOf(link.Pair);
        if (!state.PairsMustAllBeLaid() || pair < 0 || (state.OpenPairs() & PairBit(pair)) == 0 || !Inside(grid, link.Cell))
            return false;
        const TEdgeBits around = grid.Touching(CellBit(grid.CellIndex(link.Cell)));
        const TEdgeBits places = state.OfPair(pair);
        // Wherever the pair ends up, it covers the cell. So what may go are placements that touch
        // the cell and carry another pair. places.Any() is needed because an empty set would pass
        // the subset test without proving anything.
        return places.Any() && !(places & ~around).Any() && !(removed & ~around).Any() &&
               !(removed & grid.PairEdges(pair)).Any();
    }
    case TRule::CellUsesPair: {
        const int pair = PairIndexOf(link.Pair);
        if (pair < 0 || !Inside(grid, link.Cell) || !HasCell(state.FreeCells(), grid.CellIndex(link.Cell)))
            return false;
        const TEdgeBits around = grid.Touching(CellBit(grid.CellIndex(link.Cell)));
        const TEdgeBits own = state.OfCell(grid.CellIndex(link.Cell));
        // The mirror of the case above: every place of the cell carries the pair, so the cell uses
        // it up. What may go are the pair's placements that do not touch the cell.
        return own.Any() && !(own & ~grid.PairEdges(pair)).Any() && !(removed & ~grid.PairEdges(pair)).Any() &&
               !(removed & around).Any();
    }
    case TRule::Parity: {
        // One placement: laid, it takes its cells and its pair's other
        // places, and a group of the cells that lose a partner by it is left
        // with an odd number of cells that have partners only among them.
        if (link.Placements.size() != 1)
            return false;
        int anchor = 0;
        bool across = false;
        TEdgeBits edge;
        if (!Edge(grid, link.Placements.front(), edge, anchor, across))
            return false;
        const TCellBits laid = grid.CellsOf(edge);
        const TEdgeBits& live = state.Live();
        // Touching the laid cells includes the placement itself, so live without gone holds just
        // the placements that could still be used beside it.
        const TEdgeBits gone = (grid.Touching(laid) | grid.PairEdges(grid.PairAt(anchor, across))) & live;
        // The smallest such group, the one a reader checks at a glance.
        TCellBits group = 0;
        // The search starts from cells that lost a partner, without the two the placement covers,
        // as those need none any more.
        for (TCellBits seeds = grid.CellsOf(gone) & ~laid; seeds != 0;) {
            const TCellBits odd = grid.OddGroup(live & ~gone, seeds);
            if (odd == 0)
                break;
            if (group == 0 || CountCells(odd) < CountCells(group))
                group = odd;
            // A found group's cells leave the seeds, so the next call looks for a group from the
            // cells that remain.
            seeds &= ~odd;
        }
        if (group == 0)
            return false;
        if (tell != nullptr) {
            tell->About.clear();
            for (TCellBits cells = group; cells != 0; cells &= cells - 1)
                tell->About.push_back(grid.CellOf(LowestCell(cells)));
        }
        return true;
    }
    case TRule::Set: {
        // Cells apart from one another whose places use only as many
        // dominoes as there are cells: those dominoes lie on them.
        if (link.About.size() < 2 || link.About.size() != link.Pairs.size())
            return false;
        TCellBits cells = 0;
        std::uint64_t used = 0;
        for (std::size_t i = 0; i < link.About.size(); ++i) {
            const TCellAt cell = link.About[i];
            if (!Inside(grid, cell) || !HasCell(state.FreeCells(), grid.CellIndex(cell)))
                return false;
            // Neighbours could share one domino, and a cell named twice would count double; either
            // way the cells would no longer need as many dominoes as there are cells.
            for (std::size_t j = 0; j < i; ++j)
                if (AreNeighbours(cell, link.About[j]) || cell == link.About[j])
                    return false;
            const TEdgeBits own = state.OfCell(grid.CellIndex(cell));
            if (!own.Any())
                return false;
            cells |= CellBit(grid.CellIndex(cell));
            used |= PairsOf(grid, own);
        }
        std::uint64_t named = 0;
        for (const TDomino& pair : link.Pairs) {
            const int index = PairIndexOf(pair);
            if (index < 0)
                return false;
            named |= PairBit(index);
        }
        // With three separate cells whose places use just 1-1, 2-1 and 3-2, each cell takes one of
        // the three, and none is left for elsewhere. A pair named twice sets one bit, so the count
        // falls short and the link is refused.
        if (used != named || std::popcount(named) != static_cast<int>(link.About.size()))
            return false;
        // The named dominoes may lose places away from the cells; a placement of another pair, or
        // one touching a cell of the set, is not covered by this reason.
        return (PairsOf(grid, removed) & ~named) == 0 && !(removed & grid.Touching(cells)).Any();
    }
    default:
        return false;
    }
}

bool WallHolds(const TCandidates& state, const TLink& link)
{
    const TCandidateGrid& grid = state.Grid();
    if (link.IsPair) {
        const int pair = PairIndexOf(link.Pair);
        // The pair must still be open, since a domino already laid needs no place and its lack of
        // one is no contradiction. The cell below must be free for the same reason.
        return pair >= 0 && state.PairsMustAllBeLaid() && (state.OpenPairs() & PairBit(pair)) != 0 &&
               !state.OfPair(pair).Any();
    }
    if (!Inside(grid, link.Cell))
        return false;
    const int cell = grid.CellIndex(link.Cell);
    return HasCell(state.FreeCells(), cell) && !state.OfCell(cell).Any();
}

// The replay; with tell, the chain's parity links get their groups.
bool Replay(const TCandidates& start, const std::vector<TLink>& chain, std::vector<TLink>* tell)
{
    // The shape is checked first: a chain opens with its assumption and closes with a
    // contradiction outside a trial. This also makes front() and back() valid to read.
    if (chain.empty() || chain.front().Kind != TLinkKind::Assume || chain.back().Kind != TLinkKind::LeftEmpty ||
        chain.back().Inner)
        return false;
    const TCandidateGrid& grid = start.Grid();
    TCandidates outer = start;
    TCandidates inner = start;
    bool inTrial = false;
    TPlacement innerAssumed;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const TLink& link = chain[i];
        TCandidates& state = inTrial ? inner : outer;
        // InnerAssume is marked as inner although the trial has not begun when it is met;
        // InnerGone is too, as the trial ends while it is handled.
        if (link.Inner != (inTrial || link.Kind == TLinkKind::InnerAssume))
            return false;
        TEdgeBits edge;
        int anchor = 0;
        bool across = false;
        switch (link.Kind) {
        case TLinkKind::Assume:
            if (i != 0 || !Edge(grid, link.Placement, edge, anchor, across) || !IsLive(state, edge))
                return false;
            state.Decide(anchor, across);
            break;
        case TLinkKind::InnerAssume:
            if (inTrial || !Edge(grid, link.Placement, edge, anchor, across) || !IsLive(outer, edge))
                return false;
            // The trial starts from all that the outer state has established so far, and its own
            // changes stay in the copy.
            inner = outer;
            inner.Decide(anchor, across);
            inTrial = true;
            innerAssumed = link.Placement;
            break;
        case TLinkKind::Lay:
            if (!Edge(grid, link.Placement, edge, anchor, across) || !IsLive(state, edge) ||
                !LayHolds(state, link, edge, anchor, across))
                return false;
            state.Decide(anchor, across);
            break;
        case TLinkKind::RuleOut: {
            if (link.Placements.empty())
                return false;
            TEdgeBits removed;
            for (const TPlacement& placement : link.Placements) {
                // Testing against removed refuses a placement listed twice in one link; state
                // itself is unchanged until the whole link has passed.
                if (!Edge(grid, placement, edge, anchor, across) || !IsLive(state, edge) || (removed & edge).Any())
                    return false;
                removed |= edge;
            }
            if (!RuleOutHolds(state, link, removed, tell != nullptr ? &(*tell)[i] : nullptr))
                return false;
            state.Remove(removed);
            break;
        }
        case TLinkKind::LeftEmpty:
            if (!WallHolds(state, link))
                return false;
            // Outside a trial the contradiction completes the proof, so nothing may follow it.
            // Inside one, the next link must draw the conclusion.
            if (!inTrial)
                return i + 1 == chain.size();
            if (i + 1 >= chain.size() || chain[i + 1].Kind != TLinkKind::InnerGone)
                return false;
            break;
        case TLinkKind::InnerGone:
            // inTrial is set by an earlier link, so i is at least 1 here and chain[i - 1] exists.
            // The link must name the very placement the trial assumed.
            if (!inTrial || chain[i - 1].Kind != TLinkKind::LeftEmpty || !(link.Placement == innerAssumed) ||
                !Edge(grid, link.Placement, edge, anchor, across))
                return false;
            inTrial = false;
            // The removal goes to outer, not to state, which still refers to the inner copy in
            // this round.
            outer.Remove(edge);
            break;
        }
    }
    return false;
}

} // namespace

bool ChainHolds(const TCandidates& state, const std::vector<TLink>& chain)
{
    return Replay(state, chain, nullptr);
}

bool ChainHoldsTellingGroups(const TCandidates& state, std::vector<TLink>& chain)
{
    // The chain is both read and written. Replay changes just the About lists of parity links and
    // not the chain's length, so its references into the vector stay valid. When a later link
    // fails, groups already written remain.
    return Replay(state, chain, &chain);
}
