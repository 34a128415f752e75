#include "model/Hint.h"

#include <algorithm>

#include "model/Candidates.h"

namespace {

void SetProof(THint& hint, const std::vector<TCellAt>& cells)
{
    for (const TCellAt cell : cells)
        if (std::find(hint.Outlined.begin(), hint.Outlined.end(), cell) == hint.Outlined.end())
            hint.Proof.push_back(cell);
}

THint SolvedHint()
{
    return {};
}

// The laid dominoes leave completions, the marks none. The mark named is
// one that a completion needs gone: first one on a domino of every
// completion, else one whose removal alone gives a completion back, else
// one in the way of some completion.
THint WrongMarkHint(const TPosition& position, const TCandidates& unmarked)
{
    TCompletions plain(unmarked);
    const auto marks = position.EdgeMarks.All();
    enum { Every, Alone, Some, None } best = None;
    TPlacement chosen;
    for (const auto& [a, b] : marks) {
        const TPlacement mark{a, b};
        if (!plain.With(mark))
            continue;
        if (!plain.Without(mark)) {
            best = Every;
            chosen = mark;
            break;
        }
        if (best <= Alone)
            continue;
        // Every mark but this one.
        TCandidates fewer = unmarked;
        for (const auto& [c, d] : marks)
            if (!(TPlacement{c, d} == mark))
                fewer.Remove(TPlacement{c, d});
        if (TCompletions(fewer).Any()) {
            best = Alone;
            chosen = mark;
        } else if (best == None) {
            best = Some;
            chosen = mark;
        }
    }
    THint hint;
    hint.Kind = THintKind::WrongMark;
    hint.Mark = chosen;
    hint.Outlined = {chosen.Anchor, chosen.Partner};
    hint.WrongMark = best == Every   ? TWrongMarkReason::Every
                     : best == Alone ? TWrongMarkReason::Alone
                                     : TWrongMarkReason::Some;
    return hint;
}

THint DeadEndHint(const TPosition& position, const TCandidates& unmarked, const THintContext& context)
{
    const TCandidateGrid& grid = unmarked.Grid();
    THint hint;
    hint.Kind = THintKind::DeadEnd;
    hint.DeadEnd = FindDeadEnd(grid, position, context.RecentFirst);
    const TDeadEnd& dead = hint.DeadEnd;
    switch (dead.Reason) {
    case TDeadEndReason::CellBlocked:
    case TDeadEndReason::OddRegion:
        hint.Outlined = {dead.Cell};
        break;
    case TDeadEndReason::PairNowhere:
        break;
    case TDeadEndReason::NoCovering: {
        // Where the rules run into the wall, they name what they leave empty.
        TCandidates state = unmarked;
        const bool stuck = !Reason(state, TLevel::SehrSchwer);
        const int empty = stuck ? state.EmptyCell() : -1;
        const int emptyPair = stuck && empty < 0 ? state.EmptyPair() : -1;
        if (empty >= 0) {
            hint.RulesLeave = TRulesLeave::Cell;
            hint.EmptyCell = grid.CellOf(empty);
            hint.Outlined = {grid.CellOf(empty)};
        } else if (emptyPair >= 0) {
            hint.RulesLeave = TRulesLeave::Pair;
            hint.EmptyPair = PairOfIndex(emptyPair);
        }
        break;
    }
    }
    if (dead.HasTakeOff)
        hint.Outlined = {dead.TakeOff.Anchor, dead.TakeOff.Partner};
    return hint;
}

THint LayHint(const TStep& step)
{
    THint hint;
    hint.Kind = THintKind::Lay;
    hint.Rule = step.Rule;
    hint.Step = step;
    hint.HasDomino = true;
    hint.Domino = step.Lay;
    hint.Outlined = {step.Lay.Anchor, step.Lay.Partner};
    SetProof(hint, step.Proof);
    return hint;
}

// How many placements, those the singles take furthest first, are weighed
// for the shortest chain to tell.
constexpr int ChainTries = 10;

// The deepest assumption told by its shortest chain: the step becomes the
// one that chain explains.
TStep ShortestDeepStep(const TCandidates& state, TStep step, std::vector<TLink>& chain)
{
    chain = ShortChain(state, step.Assumed, ChainTries);
    if (chain.empty() || chain.front().Placement == step.Assumed)
        return step;
    const TLink& wall = chain.back();
    step.Assumed = chain.front().Placement;
    step.Removed = {step.Assumed};
    step.EmptyIsPair = wall.IsPair;
    step.EmptyCell = wall.IsPair ? TCellAt{} : wall.Cell;
    step.EmptyPair = wall.IsPair ? wall.Pair : TDomino{};
    step.Proof = {step.Assumed.Anchor, step.Assumed.Partner};
    for (const TCellAt cell : wall.Cells)
        if (std::find(step.Proof.begin(), step.Proof.end(), cell) == step.Proof.end())
            step.Proof.push_back(cell);
    std::sort(step.Proof.begin(), step.Proof.end(),
              [](TCellAt x, TCellAt y) { return x.Row < y.Row || (x.Row == y.Row && x.Col < y.Col); });
    return step;
}

THint MarksHint(const TCandidates& state, const TStep& found)
{
    THint hint;
    const TStep step = found.Rule == TRule::DeepAssumption ? ShortestDeepStep(state, found, hint.Chain) : found;
    hint.Kind = THintKind::Marks;
    hint.Rule = step.Rule;
    hint.Step = step;
    hint.ProposedMarks = step.Removed;
    hint.Proof = step.Proof;
    return hint;
}

// More than one completion and no rule moves: a domino of one of them, the
// generated tiling's where it still leads somewhere.
THint SeveralHint(TCompletions& completions, const THintContext& context)
{
    const std::vector<TPlacement>& first = completions.First();
    TPlacement chosen = first.front();
    const auto inFirst = [&](const TPlacement& p) { return std::find(first.begin(), first.end(), p) != first.end(); };
    const auto hidden = std::find_if(context.Hidden.begin(), context.Hidden.end(), inFirst);
    if (hidden != context.Hidden.end()) {
        chosen = *hidden;
    } else {
        for (const TPlacement& placement : context.Hidden)
            if (completions.With(placement)) {
                chosen = placement;
                break;
            }
    }
    THint hint;
    hint.Kind = THintKind::Several;
    hint.HasDomino = true;
    hint.Domino = chosen;
    hint.Outlined = {chosen.Anchor, chosen.Partner};
    return hint;
}

// One completion the rules cannot reach: the cell with the fewest partners
// is where trying costs least.
THint TryOutHint(const TCandidates& state)
{
    const TCandidateGrid& grid = state.Grid();
    int best = -1;
    for (TCellBits cells = state.FreeCells(); cells != 0; cells &= cells - 1) {
        const int cell = LowestCell(cells);
        if (best < 0 || state.CellCount(cell) < state.CellCount(best))
            best = cell;
    }
    const TCellAt cell = grid.CellOf(best);
    THint hint;
    hint.Kind = THintKind::TryOut;
    hint.Outlined = {cell};
    for (const TPlacement& placement : state.CandidatesOfCell(cell))
        hint.Proof.push_back(placement.Anchor == cell ? placement.Partner : placement.Anchor);
    std::sort(hint.Proof.begin(), hint.Proof.end(),
              [](TCellAt x, TCellAt y) { return x.Row < y.Row || (x.Row == y.Row && x.Col < y.Col); });
    hint.TryCell = cell;
    hint.Partners = state.CellCount(best);
    return hint;
}

} // namespace

THint FindHint(const TPosition& position, const THintContext& context)
{
    if (position.FreeCells() == 0)
        return SolvedHint();
    const TCandidateGrid grid(position);
    const TCandidates state(grid, position, true);
    // The rules reason only about a position that can still be finished with
    // the marks: on any other they would deduce from what cannot be.
    TCompletions completions(state);
    if (!completions.Any()) {
        const TCandidates unmarked(grid, position, false);
        if (position.EdgeMarks.Any() && TCompletions(unmarked).Any())
            return WrongMarkHint(position, unmarked);
        return DeadEndHint(position, unmarked, context);
    }
    // The deepest rule only where it can finish: with several completions
    // its search would find nothing, at length.
    const TStep step = FindStep(state, completions.Several() ? LevelBelow(RuledLevels.back().Id) : RuledLevels.back().Id);
    if (step.Rule == TRule::CellSingle || step.Rule == TRule::PairSingle)
        return LayHint(step);
    if (step.Rule != TRule::None)
        return MarksHint(state, step);
    if (completions.Several())
        return SeveralHint(completions, context);
    return TryOutHint(state);
}
