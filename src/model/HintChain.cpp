#include "model/HintChain.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "model/ChainCheck.h"
#include "model/Levels.h"

namespace {

// The rules an inner trial follows, and those of the outer one (its inner
// assumptions aside).
const TLevel InnerLevel = LevelBelow(LevelOf(TRule::Assumption));
// The outer assumptions are ranked by the singles alone: as good a guide as
// the inner rules, for a fraction of the work.
const TLevel RankLevel = RuledLevels.front().Id;

// How many rounds of inner assumptions an outer trial takes at most, and of
// the inner assumptions that end a trial alone, how many are told out to
// find the shortest chain.
constexpr int MaxRounds = 6;
constexpr int FinishersTold = 6;
// How many outer assumptions are weighed at most while none of them has an
// inner assumption that ends its trial alone.
constexpr int MaxWeighed = 40;

struct TAssumed {
    int Anchor = 0;
    bool Across = false;
};

TEdgeBits EdgeOf(int anchor, bool across)
{
    return across ? TEdgeBits{CellBit(anchor), 0} : TEdgeBits{0, CellBit(anchor)};
}

TEdgeBits EdgeOf(const TCandidateGrid& grid, TPlacement placement)
{
    int anchor = 0;
    bool across = false;
    if (!grid.Locate(placement, anchor, across))
        return {};
    return EdgeOf(anchor, across);
}

TEdgeBits EdgesOf(const TCandidateGrid& grid, const std::vector<TPlacement>& placements)
{
    TEdgeBits edges;
    for (const TPlacement& placement : placements)
        edges |= EdgeOf(grid, placement);
    return edges;
}

TCellBits CellsOf(const TCandidateGrid& grid, const std::vector<TCellAt>& cells)
{
    TCellBits bits = 0;
    for (const TCellAt cell : cells)
        bits |= CellBit(grid.CellIndex(cell));
    return bits;
}

int PairOf(TDomino pair) { return PairIndex(pair.A, pair.B); }

// Which inner assumptions an outer trial makes, found with the rules' fast
// fixpoint: each round tries every candidate of the trial's state and keeps
// those the rules of "Schwer" refute; where one of them gone alone runs the
// trial into a wall, the round ends the plan with it (Finishers: all such),
// else all of them go and the next round looks again.
struct TPlan {
    bool Refuted = false;
    std::vector<TAssumed> Inner;      // the rounds before the last, in order
    std::vector<TAssumed> Finishers;  // the last round: each ends the trial alone; empty when all of Inner do it
};

// The candidates of state that laid and followed by the inner rules run
// into a wall. A candidate a trial that got through laid on its way is not
// refuted (its own trial ends no sooner), so it is not tried.
std::vector<TAssumed> Refutable(const TCandidates& state)
{
    std::vector<TAssumed> refuted;
    const TEdgeBits& live = state.Live();
    TEdgeBits safe;
    TCandidates trial = state;
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor) || HasCell(across ? safe.Across : safe.Down, anchor))
                continue;
            trial = state;
            trial.Decide(anchor, across);
            if (Reason(trial, InnerLevel))
                safe |= trial.DecidedEdges();
            else
                refuted.push_back({anchor, across});
        }
    }
    return refuted;
}

// The candidates of state that end the trial alone: gone, the inner rules
// run into a wall, and laid too. The first test is the cheap one: a
// candidate gone mostly changes little, a domino laid much.
std::vector<TAssumed> Finishers(const TCandidates& state)
{
    std::vector<TAssumed> finishers;
    const TEdgeBits& live = state.Live();
    TCandidates trial = state;
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor))
                continue;
            // Gone, it must leave its cells or its pair a single to start
            // the rules off; the few that start with a higher rule are left.
            const int partner = across ? anchor + 1 : anchor + state.Grid().Cols();
            if (state.CellCount(anchor) > 2 && state.CellCount(partner) > 2 &&
                state.PairCount(state.Grid().PairAt(anchor, across)) > 2)
                continue;
            trial = state;
            trial.Remove(EdgeOf(anchor, across));
            if (Reason(trial, InnerLevel))
                continue;
            trial = state;
            trial.Decide(anchor, across);
            if (!Reason(trial, InnerLevel))
                finishers.push_back({anchor, across});
        }
    }
    return finishers;
}

// rounds: how many rounds of inner assumptions to look for at most.
TPlan PlanOf(const TCandidates& state, int anchor, bool across, int rounds)
{
    TPlan plan;
    TCandidates outer = state;
    outer.Decide(anchor, across);
    if (!Reason(outer, InnerLevel)) {
        plan.Refuted = true;
        return plan;
    }
    for (int round = 0; round < rounds; ++round) {
        plan.Finishers = Finishers(outer);
        if (!plan.Finishers.empty()) {
            plan.Refuted = true;
            return plan;
        }
        if (round + 1 == rounds)
            return plan;
        const std::vector<TAssumed> refuted = Refutable(outer);
        if (refuted.empty())
            return plan;
        for (const TAssumed& inner : refuted) {
            outer.Remove(EdgeOf(inner.Anchor, inner.Across));
            plan.Inner.push_back(inner);
        }
        if (!Reason(outer, InnerLevel)) {
            plan.Refuted = true;
            return plan;
        }
    }
    return plan;
}

// One step of a noted trial, with the candidates live before it and those
// it took.
struct TTrialStep {
    TStep Step;
    TEdgeBits LiveBefore;
    TEdgeBits Removed;
    int Inner = -1;  // an inner assumption: its own trial, in the trials' list
};

struct TTrial {
    int Anchor = 0;
    bool Across = false;
    TEdgeBits AssumeRemoved;
    std::vector<TTrialStep> Steps;
    bool Refuted = false;
    int EmptyCell = -1;
    int EmptyPair = -1;
};

// Every domino the singles force in state, each by the first reason found:
// a cell with one place left, else a pair with one place left.
std::vector<TStep> ForcedNow(const TCandidates& state)
{
    const TCandidateGrid& grid = state.Grid();
    std::vector<TStep> forced;
    const auto add = [&](const TEdgeBits& edge, TStep step) {
        const TCellBits all = edge.Across | edge.Down;
        const int anchor = LowestCell(all);
        step.Lay = grid.PlacementOf(anchor, HasCell(edge.Across, anchor));
        for (const TStep& known : forced)
            if (known.Lay == step.Lay)
                return;
        forced.push_back(std::move(step));
    };
    for (TCellBits cells = state.FreeCells(); cells != 0; cells &= cells - 1) {
        const int cell = LowestCell(cells);
        const TEdgeBits own = state.OfCell(cell);
        if (own.Count() != 1)
            continue;
        TStep step;
        step.Rule = TRule::CellSingle;
        step.Cell = grid.CellOf(cell);
        add(own, std::move(step));
    }
    if (state.PairsMustAllBeLaid())
        for (std::uint64_t pairs = state.OpenPairs(); pairs != 0; pairs &= pairs - 1) {
            const int pair = std::countr_zero(pairs);
            const TEdgeBits own = state.OfPair(pair);
            if (own.Count() != 1)
                continue;
            TStep step;
            step.Rule = TRule::PairSingle;
            step.AboutPair = true;
            step.Pair = PairOfIndex(pair);
            add(own, std::move(step));
        }
    return forced;
}

// Lays the candidate on a copy of state and follows the inner rules, each
// step noted, until a cell or a pair has no place left: the singles in
// rounds, all that the state forces at once, so that the wall nearest the
// assumption is found first; the other rules one step at a time where the
// singles stop. Where those stop too, the next of the planned inner
// assumptions still a candidate is made (with its own trial noted) and
// ruled out. No plan: an inner trial.
int Follow(std::vector<TTrial>& trials, const TCandidates& state, int anchor, bool across,
           const std::vector<TAssumed>* plan)
{
    const int index = static_cast<int>(trials.size());
    trials.emplace_back();
    trials.back().Anchor = anchor;
    trials.back().Across = across;
    TCandidates trial = state;
    trial.Decide(anchor, across);
    trials.back().AssumeRemoved = state.Live() & ~trial.Live();
    const auto note = [&](TTrialStep noted) {
        noted.LiveBefore = trial.Live();
        ApplyStep(trial, noted.Step);
        noted.Removed = noted.LiveBefore & ~trial.Live();
        trials[static_cast<std::size_t>(index)].Steps.push_back(std::move(noted));
    };
    std::size_t next = 0;
    while (!trial.IsContradictory()) {
        const std::vector<TStep> forced = ForcedNow(trial);
        for (const TStep& step : forced) {
            if (trial.IsContradictory())
                break;
            // Laid already by another reason of the same round.
            if (!trial.IsCandidate(step.Lay))
                continue;
            TTrialStep noted;
            noted.Step = step;
            note(std::move(noted));
        }
        if (!forced.empty())
            continue;
        TTrialStep noted;
        noted.Step = FindStep(trial, InnerLevel);
        if (noted.Step.Rule == TRule::None && plan != nullptr) {
            while (next < plan->size() &&
                   !HasCell((*plan)[next].Across ? trial.Live().Across : trial.Live().Down, (*plan)[next].Anchor))
                ++next;
            if (next < plan->size()) {
                const TAssumed inner = (*plan)[next++];
                noted.Inner = Follow(trials, trial, inner.Anchor, inner.Across, nullptr);
                noted.Step.Rule = TRule::Assumption;
                noted.Step.Assumed = trial.Grid().PlacementOf(inner.Anchor, inner.Across);
                noted.Step.Removed = {noted.Step.Assumed};
            }
        }
        if (noted.Step.Rule == TRule::None)
            return index;
        note(std::move(noted));
    }
    TTrial& done = trials[static_cast<std::size_t>(index)];
    done.Refuted = true;
    done.EmptyCell = trial.EmptyCell();
    done.EmptyPair = done.EmptyCell < 0 ? trial.EmptyPair() : -1;
    return index;
}

// The candidates whose absence a step rests on, among all of the board's.
TEdgeBits Needs(const TCandidateGrid& grid, const TTrialStep& noted, const TEdgeBits& innerNeeds)
{
    const TStep& step = noted.Step;
    switch (step.Rule) {
    case TRule::CellSingle:
        return grid.Touching(CellBit(grid.CellIndex(step.Cell))) & ~EdgeOf(grid, step.Lay);
    case TRule::PairSingle:
        return grid.PairEdges(PairOf(step.Pair)) & ~EdgeOf(grid, step.Lay);
    case TRule::PairCoversCell:
        return grid.PairEdges(PairOf(step.Pair)) & ~grid.Touching(CellBit(grid.CellIndex(step.Cell)));
    case TRule::CellUsesPair:
        return grid.Touching(CellBit(grid.CellIndex(step.Cell))) & ~grid.PairEdges(PairOf(step.Pair));
    case TRule::Parity: {
        // The group's ways out; those inside it change nothing of it.
        const TCellBits group = CellsOf(grid, step.Proof);
        return grid.Touching(group) & ~grid.Adjacent(group);
    }
    case TRule::Set: {
        TEdgeBits own;
        for (const TDomino& pair : step.Pairs)
            own |= grid.PairEdges(PairOf(pair));
        return grid.Touching(CellsOf(grid, step.Proof)) & ~own;
    }
    case TRule::Assumption:
        return innerNeeds;
    default:
        return grid.Edges();
    }
}

TEdgeBits WallOf(const TCandidateGrid& grid, const TTrial& trial)
{
    return trial.EmptyCell >= 0 ? grid.Touching(CellBit(trial.EmptyCell)) : grid.PairEdges(trial.EmptyPair);
}

std::vector<TCellAt> CellList(const TCandidateGrid& grid, TCellBits cells)
{
    std::vector<TCellAt> list;
    for (; cells != 0; cells &= cells - 1)
        list.push_back(grid.CellOf(LowestCell(cells)));
    return list;
}

// Row by row by anchor, across before down, as a reader scans the board.
std::vector<TPlacement> PlacementList(const TCandidateGrid& grid, const TEdgeBits& edges)
{
    std::vector<TPlacement> placements;
    for (TCellBits all = edges.Across | edges.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        if (HasCell(edges.Across, anchor))
            placements.push_back(grid.PlacementOf(anchor, true));
        if (HasCell(edges.Down, anchor))
            placements.push_back(grid.PlacementOf(anchor, false));
    }
    return placements;
}

TLink PlacementLink(TLinkKind kind, TPlacement placement, bool inner)
{
    TLink link;
    link.Kind = kind;
    link.Placement = placement;
    link.Inner = inner;
    if (kind != TLinkKind::InnerGone)
        link.Cells = {placement.Anchor, placement.Partner};
    return link;
}

TLink WallLink(const TCandidateGrid& grid, const TTrial& trial, bool inner)
{
    TLink link;
    link.Kind = TLinkKind::LeftEmpty;
    link.Inner = inner;
    if (trial.EmptyCell >= 0) {
        link.Cell = grid.CellOf(trial.EmptyCell);
        link.Cells = {link.Cell};
    } else {
        link.IsPair = true;
        link.Pair = PairOfIndex(trial.EmptyPair);
        // Every place of the pair on the board, each now taken or ruled out.
        link.Cells = CellList(grid, grid.CellsOf(grid.PairEdges(trial.EmptyPair)));
    }
    return link;
}

// The link of a step of the rules, with its reason; ruling out only the
// placements of taken.
TLink StepLink(const TCandidateGrid& grid, const TTrialStep& noted, const TEdgeBits& taken, bool inner)
{
    const TStep& step = noted.Step;
    TLink link;
    if (step.Rule == TRule::CellSingle || step.Rule == TRule::PairSingle) {
        link = PlacementLink(TLinkKind::Lay, step.Lay, inner);
    } else {
        link.Kind = TLinkKind::RuleOut;
        link.Inner = inner;
        link.Placements = PlacementList(grid, taken);
        link.Cells = CellList(grid, grid.CellsOf(taken));
    }
    link.Rule = step.Rule;
    link.Cell = step.Cell;
    link.Pair = step.Pair;
    link.IsPair = step.AboutPair;
    if (step.Rule == TRule::Parity || step.Rule == TRule::Set)
        link.About = step.Proof;
    link.Pairs = step.Pairs;
    return link;
}

// Walks a trial back from its wall: keeps the steps whose removals a later
// kept step or the wall rests on (all of them for the whole chain), and
// gives what the kept ones rest on from before the trial. links gets the
// trial's kept links, in order.
TEdgeBits Keep(const TCandidateGrid& grid, const TEdgeBits& startLive, const std::vector<TTrial>& trials, int index,
               bool inner, bool whole, std::vector<TLink>& links)
{
    const TTrial& trial = trials[static_cast<std::size_t>(index)];
    const std::size_t count = trial.Steps.size();
    std::vector<bool> kept(count, false);
    std::vector<TEdgeBits> used(count);
    std::vector<std::vector<TLink>> innerLinks(count);
    TEdgeBits need = WallOf(grid, trial);
    for (std::size_t k = count; k-- > 0;) {
        const TTrialStep& noted = trial.Steps[k];
        const TEdgeBits taken = whole ? noted.Removed : need & noted.Removed;
        if (!taken.Any())
            continue;
        kept[k] = true;
        used[k] = taken;
        need &= ~noted.Removed;
        TEdgeBits innerNeeds;
        if (noted.Inner >= 0)
            innerNeeds = Keep(grid, noted.LiveBefore, trials, noted.Inner, true, whole, innerLinks[k]);
        need |= Needs(grid, noted, innerNeeds) & ~noted.LiveBefore;
    }
    need &= ~trial.AssumeRemoved;
    need &= ~startLive;

    links.push_back(PlacementLink(inner ? TLinkKind::InnerAssume : TLinkKind::Assume,
                                  grid.PlacementOf(trial.Anchor, trial.Across), inner));
    for (std::size_t k = 0; k < count; ++k) {
        if (!kept[k])
            continue;
        const TTrialStep& noted = trial.Steps[k];
        if (noted.Inner >= 0) {
            links.insert(links.end(), innerLinks[k].begin(), innerLinks[k].end());
            const TTrial& innerTrial = trials[static_cast<std::size_t>(noted.Inner)];
            links.push_back(
                PlacementLink(TLinkKind::InnerGone, grid.PlacementOf(innerTrial.Anchor, innerTrial.Across), true));
            continue;
        }
        links.push_back(StepLink(grid, noted, used[k], inner));
    }
    links.push_back(WallLink(grid, trial, inner));
    return need;
}

// Where the inner assumption at first begins and where its conclusion is.
std::size_t InnerEnd(const std::vector<TLink>& chain, std::size_t first)
{
    std::size_t end = first;
    while (end < chain.size() && chain[end].Kind != TLinkKind::InnerGone)
        ++end;
    return end;
}

// Drops, while the chain holds without them, whole inner assumptions (the
// longest first), then single links, then single placements of links that
// rule out several: what is left is needed, each link of it.
void Prune(const TCandidates& state, std::vector<TLink>& chain)
{
    std::vector<TLink> tried;
    const auto without = [&](std::size_t first, std::size_t last) {
        tried.assign(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(first));
        tried.insert(tried.end(), chain.begin() + static_cast<std::ptrdiff_t>(last) + 1, chain.end());
        if (!ChainHolds(state, tried))
            return false;
        chain.swap(tried);
        return true;
    };
    for (bool dropped = true; dropped;) {
        dropped = false;
        // Each inner assumption, the longest first.
        std::vector<std::pair<std::size_t, std::size_t>> blocks;
        for (std::size_t i = 1; i < chain.size(); ++i)
            if (chain[i].Kind == TLinkKind::InnerAssume)
                blocks.push_back({InnerEnd(chain, i) - i, i});
        std::sort(blocks.begin(), blocks.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [length, first] : blocks)
            if (without(first, first + length)) {
                dropped = true;
                break;
            }
        if (dropped)
            continue;
        // Then each link, from the last back: one that only a dropped link
        // needed goes in the same pass.
        for (std::size_t i = chain.size(); i-- > 1;)
            if ((chain[i].Kind == TLinkKind::Lay || chain[i].Kind == TLinkKind::RuleOut) && without(i, i))
                dropped = true;
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i].Kind != TLinkKind::RuleOut)
            continue;
        for (std::size_t p = chain[i].Placements.size(); p-- > 0 && chain[i].Placements.size() > 1;) {
            tried = chain;
            TLink& link = tried[i];
            link.Placements.erase(link.Placements.begin() + static_cast<std::ptrdiff_t>(p));
            link.Cells = CellList(state.Grid(), state.Grid().CellsOf(EdgesOf(state.Grid(), link.Placements)));
            if (ChainHolds(state, tried))
                chain.swap(tried);
        }
    }
    ChainHoldsTellingGroups(state, chain);
}

// The chain of a trial that follows plan, cut as asked; empty when the
// trials run into no wall.
std::vector<TLink> Told(const TCandidates& state, int anchor, bool across, const std::vector<TAssumed>& plan,
                        TChainCut cut)
{
    std::vector<TTrial> trials;
    Follow(trials, state, anchor, across, &plan);
    for (const TTrial& trial : trials)
        if (!trial.Refuted)
            return {};
    std::vector<TLink> links;
    Keep(state.Grid(), state.Live(), trials, 0, false, cut == TChainCut::Whole, links);
    if (cut == TChainCut::Pruned)
        Prune(state, links);
    return links;
}

std::vector<TLink> BestChain(const TCandidates& state, int anchor, bool across, TChainCut cut, int rounds)
{
    const TPlan plan = PlanOf(state, anchor, across, rounds);
    if (!plan.Refuted)
        return {};
    if (plan.Finishers.empty())
        return Told(state, anchor, across, plan.Inner, cut);
    std::vector<TLink> best;
    const std::size_t told = std::min<std::size_t>(plan.Finishers.size(), FinishersTold);
    for (std::size_t i = 0; i < told; ++i) {
        std::vector<TAssumed> inner = plan.Inner;
        inner.push_back(plan.Finishers[i]);
        std::vector<TLink> chain = Told(state, anchor, across, inner, cut);
        if (!chain.empty() && (best.empty() || chain.size() < best.size()))
            best = std::move(chain);
    }
    return best;
}

} // namespace

std::vector<TLink> ChainOf(const TCandidates& state, TPlacement assumed, TChainCut cut)
{
    int anchor = 0;
    bool across = false;
    if (!state.IsCandidate(assumed) || !state.Grid().Locate(assumed, anchor, across))
        return {};
    return BestChain(state, anchor, across, cut, MaxRounds);
}

std::vector<TLink> ShortChain(const TCandidates& state, TPlacement found, int tries)
{
    // The candidates whose trial leaves the fewest candidates to the singles
    // first: the further the easy rules get, the shorter the way to the wall
    // mostly is. Up to tries of them are weighed, more while none has an
    // inner assumption that ends it alone; found with every round the rules
    // need, should none of them get there.
    const TCandidateGrid& grid = state.Grid();
    const TEdgeBits& live = state.Live();
    struct TRanked {
        int Left;
        TPlacement Placement;
    };
    std::vector<TRanked> ranked;
    TCandidates trial = state;
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor))
                continue;
            trial = state;
            trial.Decide(anchor, across);
            const int left = Reason(trial, RankLevel) ? trial.Live().Count() : 0;
            ranked.push_back({left, grid.PlacementOf(anchor, across)});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const TRanked& x, const TRanked& y) { return x.Left < y.Left; });
    std::vector<TLink> best;
    int told = 0;
    for (const TRanked& candidate : ranked) {
        if (told >= MaxWeighed || (told >= tries && !best.empty()))
            break;
        ++told;
        int anchor = 0;
        bool across = false;
        grid.Locate(candidate.Placement, anchor, across);
        // One inner assumption that ends the trial alone, or none here.
        std::vector<TLink> chain = BestChain(state, anchor, across, TChainCut::Pruned, 1);
        if (!chain.empty() && (best.empty() || chain.size() < best.size()))
            best = std::move(chain);
    }
    if (best.empty())
        best = ChainOf(state, found);
    return best;
}
