#include "model/Hint.h"

#include <algorithm>

#include "model/Candidates.h"
#include "model/Labels.h"

namespace {

// "die 3 in Zeile 2, Spalte 4"; capital names it at the start of a sentence.
std::string CellText(const TPosition& position, TCellAt cell, bool capital = false)
{
    return std::string(capital ? "Die " : "die ") + std::to_string(position.Number(cell)) + " in Zeile " +
           std::to_string(cell.Row) + ", Spalte " + std::to_string(cell.Col);
}

std::string Stone(TDomino pair) { return "Stein " + SpokenLabel(pair.A, pair.B); }

TDomino PairOf(const TPosition& position, TPlacement placement)
{
    return PairKey(position.Number(placement.Anchor), position.Number(placement.Partner));
}

// "Der Trennstrich zwischen der 5 und der 3 in Zeile 2", the numbers from
// left to right or from top to bottom.
std::string MarkText(const TPosition& position, TPlacement mark)
{
    const bool across = mark.Anchor.Row == mark.Partner.Row;
    return "Der Trennstrich zwischen der " + std::to_string(position.Number(mark.Anchor)) + " und der " +
           std::to_string(position.Number(mark.Partner)) +
           (across ? " in Zeile " + std::to_string(mark.Anchor.Row) : " in Spalte " + std::to_string(mark.Anchor.Col));
}

// "a", "a und b", "a, b und c".
std::string Listed(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " und " : ", ";
        text += parts[i];
    }
    return text;
}

void SetProof(THint& hint, const std::vector<TCellAt>& cells)
{
    for (const TCellAt cell : cells)
        if (std::find(hint.Outlined.begin(), hint.Outlined.end(), cell) == hint.Outlined.end())
            hint.Proof.push_back(cell);
}

THint SolvedHint()
{
    THint hint;
    hint.Sentence = "Alle Steine liegen.";
    return hint;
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
    hint.Sentence = MarkText(position, chosen) + " stimmt nicht: ";
    switch (best) {
    case Every:
        hint.Sentence += "Ohne einen Stein hier lassen sich die freien Felder nicht mehr bedecken.";
        break;
    case Alone:
        hint.Sentence += "Mit ihm lassen sich die freien Felder nicht mehr bedecken, ohne ihn schon.";
        break;
    default:
        hint.Sentence += "Mit allen Trennstrichen lassen sich die freien Felder nicht mehr bedecken. "
                         "Nimm ihn und weitere weg.";
        break;
    }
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
        hint.Sentence = "Sackgasse: " + CellText(position, dead.Cell, true) + " kann kein verfügbarer Stein mehr bedecken.";
        hint.Outlined = {dead.Cell};
        break;
    case TDeadEndReason::PairNowhere:
        hint.Sentence = "Sackgasse: Der " + Stone(dead.Pair) + " passt nirgends mehr hin.";
        break;
    case TDeadEndReason::OddRegion:
        hint.Sentence = "Sackgasse: " + std::to_string(dead.RegionSize) + " freie Felder sind eingeschlossen, eine ungerade Zahl.";
        hint.Outlined = {dead.Cell};
        break;
    case TDeadEndReason::NoCovering: {
        // Where the rules run into the wall, they name what they leave empty.
        TCandidates state = unmarked;
        const bool stuck = !Reason(state, TLevel::SehrSchwer);
        const int empty = stuck ? state.EmptyCell() : -1;
        const int emptyPair = stuck && empty < 0 ? state.EmptyPair() : -1;
        if (empty >= 0) {
            hint.Sentence = "Sackgasse: Nach den Regeln bleibt für " + CellText(position, grid.CellOf(empty)) + " kein Partner.";
            hint.Outlined = {grid.CellOf(empty)};
        } else if (emptyPair >= 0) {
            hint.Sentence = "Sackgasse: Nach den Regeln bleibt für " + Stone(PairOfIndex(emptyPair)) + " kein Platz.";
        } else {
            hint.Sentence = "Sackgasse: Die freien Felder lassen sich mit den verfügbaren Steinen nicht mehr bedecken.";
        }
        break;
    }
    }
    if (dead.HasTakeOff) {
        hint.Outlined = {dead.TakeOff.Anchor, dead.TakeOff.Partner};
        hint.Sentence += " Nimm den " + Stone(dead.TakeOffPair) + " wieder weg.";
    } else {
        hint.Sentence += " Nimm mehrere Steine wieder weg.";
    }
    return hint;
}

THint LayHint(const TPosition& position, const TStep& step)
{
    THint hint;
    hint.Kind = THintKind::Lay;
    hint.Rule = step.Rule;
    hint.HasDomino = true;
    hint.Domino = step.Lay;
    hint.Outlined = {step.Lay.Anchor, step.Lay.Partner};
    SetProof(hint, step.Proof);
    if (step.Rule == TRule::CellSingle)
        hint.Sentence = CellText(position, step.Cell, true) + " hat nur noch diesen Partner.";
    else if (step.Proof.empty())
        hint.Sentence = Stone(step.Pair) + " passt nur hier: Einen anderen Platz gibt es für ihn nicht.";
    else
        hint.Sentence = Stone(step.Pair) + " passt nur noch hier: seine anderen Plätze sind belegt oder getrennt.";
    return hint;
}

std::string MarksSentence(const TPosition& position, const TStep& step)
{
    switch (step.Rule) {
    case TRule::PairCoversCell:
        return "Jeder Platz von " + Stone(step.Pair) + " deckt " + CellText(position, step.Cell) +
               "; also liegt dort kein anderer Stein.";
    case TRule::CellUsesPair:
        return CellText(position, step.Cell, true) + " kann nur zu " + Stone(step.Pair) + " gehören; also liegt " +
               Stone(step.Pair) + " nirgends sonst.";
    case TRule::Parity:
        if (step.Proof.size() == 1)
            return "Läge hier " + Stone(PairOf(position, step.Removed.front())) + ", hätte " +
                   CellText(position, step.Proof.front()) + " keinen Partner mehr.";
        return "Läge hier " + Stone(PairOf(position, step.Removed.front())) + ", hätten " +
               std::to_string(step.Proof.size()) + " Felder nur noch untereinander Partner, eine ungerade Zahl.";
    case TRule::Set: {
        std::vector<std::string> cells;
        for (const TCellAt cell : step.Proof)
            cells.push_back(CellText(position, cell, cells.empty()));
        std::vector<std::string> pairs;
        for (const TDomino& pair : step.Pairs)
            pairs.push_back(SpokenLabel(pair.A, pair.B));
        return Listed(cells) + " können nur zu den Steinen " + Listed(pairs) +
               " gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst.";
    }
    case TRule::Assumption:
        return "Läge hier " + Stone(PairOf(position, step.Assumed)) + ", bliebe für " +
               (step.EmptyIsPair ? Stone(step.EmptyPair) + " kein Platz." : CellText(position, step.EmptyCell) + " kein Partner.");
    default:
        return {};
    }
}

THint MarksHint(const TPosition& position, const TStep& step)
{
    THint hint;
    hint.Kind = THintKind::Marks;
    hint.Rule = step.Rule;
    hint.ProposedMarks = step.Removed;
    hint.Proof = step.Proof;
    hint.Sentence = MarksSentence(position, step);
    return hint;
}

// More than one completion and no rule moves: a domino of one of them, the
// generated tiling's where it still leads somewhere.
THint SeveralHint(const TPosition& position, TCompletions& completions, const THintContext& context)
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
    hint.Sentence = "Hier gibt es mehrere Möglichkeiten; " + Stone(PairOf(position, chosen)) + " passt hier. Jede Lösung zählt.";
    return hint;
}

// One completion the rules cannot reach: the cell with the fewest partners
// is where trying costs least.
THint TryOutHint(const TPosition& position, const TCandidates& state)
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
    hint.Sentence = "Hier hilft nur Ausprobieren: " + CellText(position, cell, true) + " hat noch " +
                    std::to_string(state.CellCount(best)) +
                    " mögliche Partner; lege einen probeweise und sieh, ob alles aufgeht.";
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
    const TStep step = FindStep(state, TLevel::SehrSchwer);
    if (step.Rule == TRule::CellSingle || step.Rule == TRule::PairSingle)
        return LayHint(position, step);
    if (step.Rule != TRule::None)
        return MarksHint(position, step);
    if (completions.Several())
        return SeveralHint(position, completions, context);
    return TryOutHint(position, state);
}
