#include "model/HintChain.h"

#include <algorithm>


#include "model/Levels.h"

namespace {

// One step of a trial, with the candidates live before it and those it took.
struct TTrialStep {
    TStep Step;
    TEdgeBits LiveBefore;
    TEdgeBits Removed;
    int Inner = -1;  // Assumption: its own trial, in the trials' list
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

TCellBits CellsOf(const TCandidateGrid& grid, const std::vector<TCellAt>& cells)
{
    TCellBits bits = 0;
    for (const TCellAt cell : cells)
        bits |= CellBit(grid.CellIndex(cell));
    return bits;
}

int PairOf(TDomino pair) { return PairIndex(pair.A, pair.B); }

TEdgeBits Keep(const TCandidateGrid& grid, const TEdgeBits& startLive, const std::vector<TTrial>& trials, int index,
               bool inner, std::vector<TLink>& links);

int Follow(std::vector<TTrial>& trials, const TCandidates& state, int anchor, bool across, TLevel level,
           bool shortest = false);

// The assumption of the level below the deepest that makes the shortest
// chain from trial: of every candidate that it rules out, the one whose kept
// links are fewest (the first of them in the board's order). Appended to
// trials; -1 when it rules out none.
int ShortestInner(std::vector<TTrial>& trials, const TCandidates& trial)
{
    const TLevel below = LevelBelow(LevelOf(TRule::Assumption));
    const TEdgeBits& live = trial.Live();
    std::vector<TTrial> best;
    std::size_t fewest = 0;
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor))
                continue;
            std::vector<TTrial> tried;
            Follow(tried, trial, anchor, across, below);
            if (!tried.front().Refuted)
                continue;
            std::vector<TLink> links;
            Keep(trial.Grid(), live, tried, 0, true, links);
            if (best.empty() || links.size() < fewest) {
                best = std::move(tried);
                fewest = links.size();
            }
        }
    }
    if (best.empty())
        return -1;
    trials.push_back(std::move(best.front()));
    return static_cast<int>(trials.size()) - 1;
}

// Lays the candidate on a copy of state and follows the rules up to level
// step by step, each step noted, until a cell or a pair has no place left;
// an assumption among them is the one with the shortest chain, noted with
// its own trial (with shortest; else the rules' own first one).
int Follow(std::vector<TTrial>& trials, const TCandidates& state, int anchor, bool across, TLevel level, bool shortest)
{
    const int index = static_cast<int>(trials.size());
    trials.emplace_back();
    trials[static_cast<std::size_t>(index)].Anchor = anchor;
    trials[static_cast<std::size_t>(index)].Across = across;
    TCandidates trial = state;
    trial.Decide(anchor, across);
    trials[static_cast<std::size_t>(index)].AssumeRemoved = state.Live() & ~trial.Live();
    const bool assumes = shortest && level >= LevelOf(TRule::Assumption);
    while (!trial.IsContradictory()) {
        TTrialStep noted;
        noted.Step = FindStep(trial, assumes ? LevelBelow(LevelOf(TRule::Assumption)) : level);
        noted.LiveBefore = trial.Live();
        if (noted.Step.Rule == TRule::None && assumes && !trial.IsSolved()) {
            noted.Inner = ShortestInner(trials, trial);
            if (noted.Inner >= 0) {
                const TTrial& inner = trials[static_cast<std::size_t>(noted.Inner)];
                noted.Step.Rule = TRule::Assumption;
                noted.Step.Assumed = trial.Grid().PlacementOf(inner.Anchor, inner.Across);
                noted.Step.Removed = {noted.Step.Assumed};
            }
        }
        if (noted.Step.Rule == TRule::None)
            return index;
        if (noted.Step.Rule == TRule::Assumption && noted.Inner < 0) {
            int innerAnchor = 0;
            bool innerAcross = false;
            trial.Grid().Locate(noted.Step.Assumed, innerAnchor, innerAcross);
            noted.Inner = Follow(trials, trial, innerAnchor, innerAcross, LevelBelow(LevelOf(TRule::Assumption)));
        }
        ApplyStep(trial, noted.Step);
        noted.Removed = noted.LiveBefore & ~trial.Live();
        trials[static_cast<std::size_t>(index)].Steps.push_back(std::move(noted));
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
    case TRule::Parity:
        return grid.Touching(CellsOf(grid, step.Proof));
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

TLink PlacementLink(const TCandidateGrid& grid, TLinkKind kind, TPlacement placement, bool inner)
{
    TLink link;
    link.Kind = kind;
    link.Placement = placement;
    link.Inner = inner;
    (void)grid;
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

// Walks a trial back from its wall: keeps the steps whose removals a later
// kept step or the wall rests on, and gives what the kept ones rest on from
// before the trial. links gets the trial's kept links, in order.
TEdgeBits Keep(const TCandidateGrid& grid, const TEdgeBits& startLive, const std::vector<TTrial>& trials, int index,
               bool inner, std::vector<TLink>& links)
{
    const TTrial& trial = trials[static_cast<std::size_t>(index)];
    const std::size_t count = trial.Steps.size();
    std::vector<bool> kept(count, false);
    std::vector<TEdgeBits> used(count);
    std::vector<std::vector<TLink>> innerLinks(count);
    TEdgeBits need = WallOf(grid, trial);
    for (std::size_t k = count; k-- > 0;) {
        const TTrialStep& noted = trial.Steps[k];
        const TEdgeBits taken = need & noted.Removed;
        if (!taken.Any())
            continue;
        kept[k] = true;
        used[k] = taken;
        need &= ~noted.Removed;
        TEdgeBits innerNeeds;
        if (noted.Inner >= 0)
            innerNeeds = Keep(grid, noted.LiveBefore, trials, noted.Inner, true, innerLinks[k]);
        need |= Needs(grid, noted, innerNeeds) & ~noted.LiveBefore;
    }
    need &= ~trial.AssumeRemoved;
    need &= ~startLive;

    links.push_back(PlacementLink(grid, inner ? TLinkKind::InnerAssume : TLinkKind::Assume,
                                  grid.PlacementOf(trial.Anchor, trial.Across), inner));
    for (std::size_t k = 0; k < count; ++k) {
        if (!kept[k])
            continue;
        const TTrialStep& noted = trial.Steps[k];
        if (noted.Inner >= 0) {
            links.insert(links.end(), innerLinks[k].begin(), innerLinks[k].end());
            const TTrial& innerTrial = trials[static_cast<std::size_t>(noted.Inner)];
            links.push_back(PlacementLink(grid, TLinkKind::InnerGone,
                                          grid.PlacementOf(innerTrial.Anchor, innerTrial.Across), true));
            continue;
        }
        TLink link;
        link.Rule = noted.Step.Rule;
        link.Inner = inner;
        if (noted.Step.Rule == TRule::CellSingle || noted.Step.Rule == TRule::PairSingle) {
            link = PlacementLink(grid, TLinkKind::Lay, noted.Step.Lay, inner);
            link.Rule = noted.Step.Rule;
        } else {
            link.Kind = TLinkKind::RuleOut;
            link.Placements = PlacementList(grid, used[k]);
            link.Cells = CellList(grid, grid.CellsOf(used[k]));
        }
        links.push_back(std::move(link));
    }
    links.push_back(WallLink(grid, trial, inner));
    return need;
}

} // namespace

std::vector<TLink> ChainOf(const TCandidates& state, TPlacement assumed, bool shortestInner)
{
    const TCandidateGrid& grid = state.Grid();
    int anchor = 0;
    bool across = false;
    if (!state.IsCandidate(assumed) || !grid.Locate(assumed, anchor, across))
        return {};
    std::vector<TTrial> trials;
    Follow(trials, state, anchor, across, LevelBelow(LevelOf(TRule::DeepAssumption)), shortestInner);
    for (const TTrial& trial : trials)
        if (!trial.Refuted)
            return {};
    std::vector<TLink> links;
    Keep(grid, state.Live(), trials, 0, false, links);
    return links;
}

std::vector<TLink> ShortChain(const TCandidates& state, TPlacement found, int tries)
{
    // The candidates of the cells and pairs with two left first, as those
    // the player looks at first; each measured by its chain with the rules'
    // own inner assumptions, which is quick, and the shortest then told with
    // the inner assumptions that make it shorter still.
    const TCandidateGrid& grid = state.Grid();
    const TEdgeBits& live = state.Live();
    std::vector<TPlacement> order{found};
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor))
                continue;
            const int partner = across ? anchor + 1 : anchor + grid.Cols();
            int fewest = std::min(state.CellCount(anchor), state.CellCount(partner));
            if (state.PairsMustAllBeLaid())
                fewest = std::min(fewest, state.PairCount(grid.PairAt(anchor, across)));
            const TPlacement placement = grid.PlacementOf(anchor, across);
            if (fewest <= 2 && !(placement == found))
                order.push_back(placement);
        }
    }
    TPlacement best = found;
    std::size_t fewestLinks = 0;
    int refuted = 0;
    for (const TPlacement& placement : order) {
        const std::vector<TLink> chain = ChainOf(state, placement, false);
        if (chain.empty())
            continue;
        if (refuted == 0 || chain.size() < fewestLinks) {
            best = placement;
            fewestLinks = chain.size();
        }
        if (++refuted >= tries)
            break;
    }
    return ChainOf(state, best, true);
}
