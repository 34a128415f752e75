#include "model/Rules.h"

#include <algorithm>
#include <bit>

#include "model/Solver.h"

namespace {

std::uint64_t PairBit(int pair) { return std::uint64_t{1} << pair; }

// What a rule found, in masks and indices; the step reader's vectors are
// made from it only when asked, so the fixpoint allocates nothing.
struct TFound {
    TRule Rule = TRule::None;
    int Anchor = -1;          // singles: the decided candidate; Parity, Assumption: the removed one
    bool Across = false;
    TEdgeBits Removed;
    int Cell = -1;
    int Pair = -1;
    TCellBits Proof = 0;
    std::uint64_t Pairs = 0;
    int EmptyCell = -1;
    int EmptyPair = -1;
};

TEdgeBits EdgeOf(int anchor, bool across)
{
    return across ? TEdgeBits{CellBit(anchor), 0} : TEdgeBits{0, CellBit(anchor)};
}

TCellBits CellsOfEdge(const TCandidateGrid& grid, int anchor, bool across)
{
    return CellBit(anchor) | CellBit(across ? anchor + 1 : anchor + grid.Cols());
}

// The lowest candidate of a non-empty set.
void FirstEdge(const TEdgeBits& edges, int& anchor, bool& across)
{
    const TCellBits all = edges.Across | edges.Down;
    anchor = LowestCell(all);
    across = HasCell(edges.Across, anchor);
}

// The pairs a cell's candidates use.
std::uint64_t PairsOfCell(const TCandidates& state, int cell)
{
    std::uint64_t pairs = 0;
    const TEdgeBits edges = state.OfCell(cell);
    for (TCellBits bits = edges.Across; bits != 0; bits &= bits - 1)
        pairs |= PairBit(state.Grid().PairAt(LowestCell(bits), true));
    for (TCellBits bits = edges.Down; bits != 0; bits &= bits - 1)
        pairs |= PairBit(state.Grid().PairAt(LowestCell(bits), false));
    return pairs;
}

TEdgeBits EdgesOfPairs(const TCandidates& state, std::uint64_t pairs)
{
    TEdgeBits edges;
    for (; pairs != 0; pairs &= pairs - 1)
        edges |= state.OfPair(std::countr_zero(pairs));
    return edges;
}

// A cell with only one candidate left: that domino lies there.
bool CellSingle(const TCandidates& state, TFound& found)
{
    const TCandidateGrid& grid = state.Grid();
    const TEdgeBits& live = state.Live();
    // Per cell, whether it is the anchor or the partner of a live candidate
    // across or down; a cell with exactly one of the four is a single.
    const TCellBits m1 = live.Across;
    const TCellBits m2 = live.Across << 1;
    const TCellBits m3 = live.Down;
    const TCellBits m4 = live.Down << grid.Cols();
    const TCellBits two = (m1 & m2) | (m1 & m3) | (m1 & m4) | (m2 & m3) | (m2 & m4) | (m3 & m4);
    const TCellBits one = state.FreeCells() & (m1 | m2 | m3 | m4) & ~two;
    if (one == 0)
        return false;
    const int cell = LowestCell(one);
    FirstEdge(state.OfCell(cell), found.Anchor, found.Across);
    found.Rule = TRule::CellSingle;
    found.Cell = cell;
    found.Proof = grid.Grow(CellBit(cell)) & ~CellsOfEdge(grid, found.Anchor, found.Across);
    return true;
}

// A pair that must be laid and fits in only one place left: it lies there.
bool PairSingle(const TCandidates& state, TFound& found)
{
    if (!state.PairsMustAllBeLaid())
        return false;
    for (std::uint64_t pairs = state.OpenPairs(); pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const TEdgeBits edges = state.OfPair(pair);
        if (edges.Count() != 1)
            continue;
        FirstEdge(edges, found.Anchor, found.Across);
        found.Rule = TRule::PairSingle;
        found.Pair = pair;
        found.Proof = state.Grid().CellsOf(state.Grid().PairEdges(pair) & ~edges);
        return true;
    }
    return false;
}

// Every place left for a pair covers the same cell: that cell gets this pair,
// so no other pair can lie on it.
bool PairCoversCell(const TCandidates& state, TFound& found, bool all)
{
    if (!state.PairsMustAllBeLaid())
        return false;
    const TCandidateGrid& grid = state.Grid();
    bool any = false;
    for (std::uint64_t pairs = state.OpenPairs(); pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const TEdgeBits edges = state.OfPair(pair);
        TCellBits common = grid.AllCells();
        for (TCellBits bits = edges.Across; bits != 0 && common != 0; bits &= bits - 1)
            common &= CellsOfEdge(grid, LowestCell(bits), true);
        for (TCellBits bits = edges.Down; bits != 0 && common != 0; bits &= bits - 1)
            common &= CellsOfEdge(grid, LowestCell(bits), false);
        if (common == 0 || edges.Count() < 2)
            continue;
        const int cell = LowestCell(common);
        const TEdgeBits removed = state.OfCell(cell) & ~grid.PairEdges(pair);
        if (!removed.Any())
            continue;
        if (!any) {
            found.Rule = TRule::PairCoversCell;
            found.Cell = cell;
            found.Pair = pair;
            found.Proof = grid.CellsOf(edges);
        }
        found.Removed |= removed;
        any = true;
        if (!all)
            return true;
    }
    return any;
}

// Every candidate of a cell uses the same pair: that pair lies on this cell,
// so it lies nowhere else.
bool CellUsesPair(const TCandidates& state, TFound& found, bool all)
{
    const TCandidateGrid& grid = state.Grid();
    bool any = false;
    for (TCellBits cells = state.FreeCells(); cells != 0; cells &= cells - 1) {
        const int cell = LowestCell(cells);
        const std::uint64_t pairs = PairsOfCell(state, cell);
        if (std::popcount(pairs) != 1)
            continue;
        const int pair = std::countr_zero(pairs);
        const TEdgeBits own = state.OfCell(cell);
        const TEdgeBits removed = state.OfPair(pair) & ~own;
        if (!removed.Any())
            continue;
        if (!any) {
            found.Rule = TRule::CellUsesPair;
            found.Cell = cell;
            found.Pair = pair;
            found.Proof = grid.CellsOf(own) & ~CellBit(cell);
        }
        found.Removed |= removed;
        any = true;
        if (!all)
            return true;
    }
    return any;
}

// A domino whose lay would close in an odd number of free cells, which no
// dominoes can fill, cannot lie there. The lay takes its pair with it, so
// the other places of that pair no longer join cells either. With all,
// every such domino at once (found tells of the first).
bool Parity(const TCandidates& state, TFound& found, bool all)
{
    const TCandidateGrid& grid = state.Grid();
    const TEdgeBits& live = state.Live();
    bool any = false;
    for (TCellBits anchors = live.Across | live.Down; anchors != 0; anchors &= anchors - 1) {
        const int anchor = LowestCell(anchors);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor))
                continue;
            const TCellBits laid = CellsOfEdge(grid, anchor, across);
            const int pair = grid.PairAt(anchor, across);
            const TEdgeBits gone = (grid.Touching(laid) | grid.PairEdges(pair)) & live;
            const TEdgeBits left = live & ~gone;
            // Only the groups that lose a candidate change; each is walked once.
            if (const TCellBits group = grid.OddGroup(left, grid.CellsOf(gone) & ~laid)) {
                if (!any) {
                    found.Rule = TRule::Parity;
                    found.Anchor = anchor;
                    found.Across = across;
                    found.Cell = LowestCell(group);
                    found.Proof = group;
                }
                found.Removed |= EdgeOf(anchor, across);
                any = true;
                if (!all)
                    return true;
            }
        }
    }
    return any;
}

// Two or three free cells, no two of them neighbours, whose candidates use
// only as many pairs between them: each needs its own domino, so those pairs
// lie on these cells and nowhere else.
bool Set(const TCandidates& state, TFound& found, bool all)
{
    const TCandidateGrid& grid = state.Grid();
    // The cells with one to three pairs, and apart those with one or two:
    // only those can be in a set of two.
    int cells[MaxGridCells];
    std::uint64_t pairs[MaxGridCells];
    int count = 0;
    int fewCells[MaxGridCells];
    std::uint64_t fewPairs[MaxGridCells];
    int few = 0;
    for (TCellBits free = state.FreeCells(); free != 0; free &= free - 1) {
        const int cell = LowestCell(free);
        const std::uint64_t used = PairsOfCell(state, cell);
        const int usedCount = std::popcount(used);
        if (usedCount >= 1 && usedCount <= 3) {
            cells[count] = cell;
            pairs[count] = used;
            ++count;
        }
        if (usedCount >= 1 && usedCount <= 2) {
            fewCells[few] = cell;
            fewPairs[few] = used;
            ++few;
        }
    }
    bool any = false;
    const auto take = [&](TCellBits set, std::uint64_t used) {
        const TEdgeBits removed = EdgesOfPairs(state, used) & ~grid.Touching(set);
        if (!removed.Any())
            return false;
        if (!any) {
            found.Rule = TRule::Set;
            found.Cell = LowestCell(set);
            found.Pairs = used;
            found.Proof = set;
        }
        found.Removed |= removed;
        any = true;
        return !all;
    };
    for (int i = 0; i < few; ++i) {
        const TCellBits near = grid.Grow(CellBit(fewCells[i]));
        for (int j = i + 1; j < few; ++j) {
            const std::uint64_t two = fewPairs[i] | fewPairs[j];
            if (std::popcount(two) == 2 && !HasCell(near, fewCells[j]) &&
                take(CellBit(fewCells[i]) | CellBit(fewCells[j]), two))
                return true;
        }
    }
    for (int i = 0; i < count; ++i) {
        const TCellBits near = grid.Grow(CellBit(cells[i]));
        for (int j = i + 1; j < count; ++j) {
            const std::uint64_t two = pairs[i] | pairs[j];
            if (std::popcount(two) > 3 || HasCell(near, cells[j]))
                continue;
            const TCellBits nearBoth = near | grid.Grow(CellBit(cells[j]));
            for (int k = j + 1; k < count; ++k) {
                const std::uint64_t three = two | pairs[k];
                if (std::popcount(three) == 3 && !HasCell(nearBoth, cells[k]) &&
                    take(CellBit(cells[i]) | CellBit(cells[j]) | CellBit(cells[k]), three))
                    return true;
            }
        }
    }
    return any;
}

// Trials that ran into no wall, kept while they still tell something. A
// trial ends in a state the rules it followed leave as it is; while every
// placement still possible there (laid or candidate) is still possible in
// the state, a trial of any domino it laid ends no sooner than there, as
// every rule only gets further with fewer candidates: so that domino is
// not ruled out, and needs no trial of its own.
class TWitnesses {
public:
    // The candidates of state that a kept trial shows not ruled out; drops
    // the trials that no longer fit state.
    TEdgeBits Safe(const TCandidates& state)
    {
        const TEdgeBits possible = state.Live() | state.DecidedEdges();
        TEdgeBits safe;
        int kept = 0;
        for (int i = 0; i < count_; ++i) {
            const TWitness& witness = kept_[i];
            if ((witness.PossibleAcross & ~possible.Across) != 0 || (witness.PossibleDown & ~possible.Down) != 0)
                continue;
            safe |= TEdgeBits{witness.LaidAcross, witness.LaidDown};
            kept_[kept++] = witness;
        }
        count_ = kept;
        return safe & state.Live();
    }
    // A trial that ran into no wall, as it ended; the oldest gives way when
    // there is no room.
    void Add(const TCandidates& end)
    {
        if (count_ == Capacity) {
            for (int i = 1; i < Capacity; ++i)
                kept_[i - 1] = kept_[i];
            --count_;
        }
        const TEdgeBits possible = end.Live() | end.DecidedEdges();
        kept_[count_++] = {possible.Across, possible.Down, end.DecidedEdges().Across, end.DecidedEdges().Down};
    }

private:
    // Plain words, so that a fixpoint's empty set costs nothing to make.
    struct TWitness {
        TCellBits PossibleAcross;
        TCellBits PossibleDown;
        TCellBits LaidAcross;
        TCellBits LaidDown;
    };
    static constexpr int Capacity = 16;
    TWitness kept_[Capacity];
    int count_ = 0;
};

// The kept trials of one fixpoint, one set per depth of assumption: a trial
// of "Sehr schwer" follows other rules than one of "Extrem".
struct TTrials {
    TWitnesses Assumption;
    TWitnesses DeepAssumption;
};

// Lays the candidate on trial, a copy of state, and follows the rules up to
// below to their end; true, with what is left empty in found, when that
// runs into a cell or a pair with no place, so that the candidate cannot
// lie there.
bool RefutedBy(const TCandidates& state, TCandidates& trial, int anchor, bool across, TLevel below, TRule rule,
               TFound& found)
{
    trial = state;
    trial.Decide(anchor, across);
    if (Reason(trial, below))
        return false;
    found.Rule = rule;
    found.Anchor = anchor;
    found.Across = across;
    found.Removed = EdgeOf(anchor, across);
    found.EmptyCell = trial.EmptyCell();
    found.EmptyPair = found.EmptyCell < 0 ? trial.EmptyPair() : -1;
    found.Proof = CellsOfEdge(state.Grid(), anchor, across) |
                  (found.EmptyCell >= 0 ? CellBit(found.EmptyCell)
                                        : state.Grid().CellsOf(state.Grid().PairEdges(found.EmptyPair)));
    return true;
}

// Laying this domino and following the easier rules to their end leaves a
// cell or a pair with no place: so it cannot lie here. A domino a trial
// that got through laid on its way is not tried (TWitnesses).
bool Assumption(const TCandidates& state, TFound& found, TWitnesses& witnesses)
{
    const TLevel below = LevelBelow(LevelOf(TRule::Assumption));
    const TEdgeBits& live = state.Live();
    TEdgeBits safe = witnesses.Safe(state);
    TCandidates trial = state;
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor) || HasCell(across ? safe.Across : safe.Down, anchor))
                continue;
            if (RefutedBy(state, trial, anchor, across, below, TRule::Assumption, found))
                return true;
            witnesses.Add(trial);
            safe |= trial.DecidedEdges();
        }
    }
    return false;
}

// The same one level deeper: laying this domino and following every rule of
// the level below, its assumptions included, to their end leaves a cell or
// a pair with no place. The rules below come first, so the state is at their
// fixpoint and each trial starts from there. The candidates of the cells and
// pairs with the fewest go first, as those most likely to run into a wall
// soon; a trial stops at its first contradiction.
bool DeepAssumption(const TCandidates& state, TFound& found, TWitnesses& witnesses)
{
    const TCandidateGrid& grid = state.Grid();
    const TLevel below = LevelBelow(LevelOf(TRule::DeepAssumption));
    const TEdgeBits& live = state.Live();
    // Each candidate by the fewest candidates among its two cells and its pair.
    struct TTry {
        int Fewest;
        int Anchor;
        bool Across;
    };
    TTry tries[2 * MaxGridCells];
    int count = 0;
    const bool pairsCount = state.PairsMustAllBeLaid();
    for (TCellBits all = live.Across | live.Down; all != 0; all &= all - 1) {
        const int anchor = LowestCell(all);
        for (const bool across : {true, false}) {
            if (!HasCell(across ? live.Across : live.Down, anchor))
                continue;
            int fewest = std::min(state.CellCount(anchor), state.CellCount(across ? anchor + 1 : anchor + grid.Cols()));
            if (pairsCount)
                fewest = std::min(fewest, state.PairCount(grid.PairAt(anchor, across)));
            tries[count++] = {fewest, anchor, across};
        }
    }
    std::stable_sort(tries, tries + count, [](const TTry& x, const TTry& y) { return x.Fewest < y.Fewest; });
    TEdgeBits safe = witnesses.Safe(state);
    TCandidates trial = state;
    for (int i = 0; i < count; ++i) {
        if (HasCell(tries[i].Across ? safe.Across : safe.Down, tries[i].Anchor))
            continue;
        if (RefutedBy(state, trial, tries[i].Anchor, tries[i].Across, below, TRule::DeepAssumption, found))
            return true;
        witnesses.Add(trial);
        safe |= trial.DecidedEdges();
    }
    return false;
}

// With all, the rules below the assumptions take every removal they find at
// once (the fixpoint is the same, and it is reached in fewer passes).
bool Try(TRule rule, const TCandidates& state, TFound& found, TTrials* trials, bool all)
{
    switch (rule) {
    case TRule::CellSingle:
        return CellSingle(state, found);
    case TRule::PairSingle:
        return PairSingle(state, found);
    case TRule::PairCoversCell:
        return PairCoversCell(state, found, all);
    case TRule::CellUsesPair:
        return CellUsesPair(state, found, all);
    case TRule::Parity:
        return Parity(state, found, all);
    case TRule::Set:
        return Set(state, found, all);
    case TRule::Assumption:
        return Assumption(state, found, trials->Assumption);
    case TRule::DeepAssumption:
        return DeepAssumption(state, found, trials->DeepAssumption);
    case TRule::None:
        break;
    }
    return false;
}

// The first rule of a level that applies.
bool TryLevel(const TLevelInfo& level, const TCandidates& state, TFound& found, TTrials* trials, bool all = false)
{
    for (const TRule rule : level.Rules)
        if (Try(rule, state, found, trials, all))
            return true;
    return false;
}

// The singles are the rules of the easiest level.
bool Singles(const TCandidates& state, TFound& found)
{
    return TryLevel(RuledLevels.front(), state, found, nullptr);
}

// The first higher rule up to highest that applies; singles excluded.
bool Higher(const TCandidates& state, TLevel highest, TFound& found, TTrials& trials, bool all = false)
{
    if (highest == TLevel::None || highest == RuledLevels.front().Id)
        return false;
    for (const TLevelInfo& level : RuledLevels.subspan(1)) {
        if (TryLevel(level, state, found, &trials, all))
            return true;
        if (level.Id == highest)
            break;
    }
    return false;
}

void Apply(TCandidates& state, const TFound& found)
{
    if (found.Rule == TRule::CellSingle || found.Rule == TRule::PairSingle)
        state.Decide(found.Anchor, found.Across);
    else
        state.Remove(found.Removed);
}

std::vector<TCellAt> CellList(const TCandidateGrid& grid, TCellBits cells)
{
    std::vector<TCellAt> list;
    for (; cells != 0; cells &= cells - 1)
        list.push_back(grid.CellOf(LowestCell(cells)));
    return list;
}

} // namespace

bool Reason(TCandidates& state, TLevel highest, int* topSteps)
{
    TTrials trials;
    for (;;) {
        TFound found;
        while (Singles(state, found)) {
            Apply(state, found);
            found = {};
        }
        if (state.IsContradictory())
            return false;
        // Counted steps are the top level's one by one.
        if (state.IsSolved() || !Higher(state, highest, found, trials, topSteps == nullptr))
            return true;
        if (topSteps != nullptr && LevelOf(found.Rule) == highest)
            ++*topSteps;
        Apply(state, found);
    }
}

int CountAssumptionRemovals(const TCandidates& state, int limit, TEdgeBits* removed, const TEdgeBits& kept,
                            const TEdgeBits& first)
{
    const TLevel below = LevelBelow(LevelOf(TRule::Assumption));
    const TEdgeBits& live = state.Live();
    int count = 0;
    TFound found;
    // A domino a trial that got through laid is not ruled out (TWitnesses).
    TEdgeBits safe = kept;
    TCandidates trial = state;
    for (const TEdgeBits& part : {live & first, live & ~first})
        for (TCellBits all = part.Across | part.Down; all != 0; all &= all - 1) {
            const int anchor = LowestCell(all);
            for (const bool across : {true, false}) {
                if (!HasCell(across ? part.Across : part.Down, anchor) ||
                    HasCell(across ? safe.Across : safe.Down, anchor))
                    continue;
                if (!RefutedBy(state, trial, anchor, across, below, TRule::Assumption, found)) {
                    safe |= trial.DecidedEdges();
                    continue;
                }
                if (removed != nullptr)
                    *removed |= EdgeOf(anchor, across);
                if (++count > limit)
                    return count;
            }
        }
    return count;
}

TStep FindStep(const TCandidates& state, TLevel highest)
{
    TStep step;
    if (highest == TLevel::None || state.IsSolved() || state.IsContradictory())
        return step;
    TFound found;
    TTrials trials;
    if (!Singles(state, found) && !Higher(state, highest, found, trials))
        return step;
    const TCandidateGrid& grid = state.Grid();
    step.Rule = found.Rule;
    if (found.Rule == TRule::CellSingle || found.Rule == TRule::PairSingle)
        step.Lay = grid.PlacementOf(found.Anchor, found.Across);
    else
        step.Removed = state.Placements(found.Removed);
    step.AboutPair = found.Rule == TRule::PairSingle || found.Rule == TRule::PairCoversCell;
    if (found.Cell >= 0)
        step.Cell = grid.CellOf(found.Cell);
    if (found.Pair >= 0)
        step.Pair = PairOfIndex(found.Pair);
    step.Proof = CellList(grid, found.Proof);
    for (std::uint64_t pairs = found.Pairs; pairs != 0; pairs &= pairs - 1)
        step.Pairs.push_back(PairOfIndex(std::countr_zero(pairs)));
    if (found.Rule == TRule::Assumption || found.Rule == TRule::DeepAssumption) {
        step.Assumed = grid.PlacementOf(found.Anchor, found.Across);
        step.EmptyIsPair = found.EmptyCell < 0;
        if (found.EmptyCell >= 0)
            step.EmptyCell = grid.CellOf(found.EmptyCell);
        else
            step.EmptyPair = PairOfIndex(found.EmptyPair);
    }
    return step;
}

void ApplyStep(TCandidates& state, const TStep& step)
{
    if (step.Rule == TRule::CellSingle || step.Rule == TRule::PairSingle) {
        state.Decide(step.Lay);
        return;
    }
    for (const TPlacement& placement : step.Removed)
        state.Remove(placement);
}

TLevel Rate(const TCandidates& start)
{
    TCandidates state = start;
    // Each level goes on from where the one below stopped: its rules are
    // among the higher level's, so the fixpoint is the same.
    for (const TLevelInfo& level : RuledLevels) {
        // The deepest rule is costly where it cannot finish: a state with
        // more coverings than one keeps them all, as no rule removes a
        // placement of a covering.
        if (level.Id == TLevel::Extrem && CountCoverings(state, 2) != 1)
            return TLevel::None;
        if (!Reason(state, level.Id))
            return TLevel::None;
        if (state.IsSolved())
            return level.Id;
    }
    return TLevel::None;
}

TLevel Rate(const TPosition& position)
{
    const TCandidateGrid grid(position);
    return Rate(TCandidates(grid, position, false));
}
