#include "model/Game.h"

#include <algorithm>

namespace {
bool SameDomino(const TLaidDomino& a, const TLaidDomino& b)
{
    return a.Anchor == b.Anchor && a.Dir == b.Dir && a.Label == b.Label;
}

// The dominoes of one position that the other lacks, in board order.
std::vector<TLaidDomino> Missing(const TPosition& from, const TPosition& in)
{
    std::vector<TLaidDomino> missing;
    for (const TLaidDomino& domino : from.Laid)
        if (std::none_of(in.Laid.begin(), in.Laid.end(), [&](const TLaidDomino& d) { return SameDomino(d, domino); }))
            missing.push_back(domino);
    return missing;
}

std::vector<TEdge> MissingMarks(const TEdgeMarks& from, const TEdgeMarks& in)
{
    std::vector<TEdge> missing;
    for (const TEdge& edge : from.All())
        if (!in.Has(edge.first, edge.second))
            missing.push_back(edge);
    return missing;
}
} // namespace

int TEntryList::AddTagged(const std::string& text, std::int32_t tag)
{
    auto at = entries_.end();
    if (sorted_)
        at = std::upper_bound(entries_.begin(), entries_.end(), text,
                              [](const std::string& t, const TEntries::value_type& entry) { return t < entry.first; });
    const auto position = at - entries_.begin();
    entries_.insert(at, {text, tag});
    return static_cast<int>(position);
}

TGame::TGame(Random& random) : TPuzzle(random), position_(std::make_shared<TPosition>()) {}

TGameState TGame::State() const
{
    return {Board, Available.Entries(), Used.Entries(), Placed, EdgeMarks};
}

TPosition TGame::Build() const
{
    // The available list holds the set's labels in the set's order, each
    // blank while its domino lies on the board.
    std::vector<TDomino> available;
    const auto listed = std::min(static_cast<std::size_t>(Available.Count()), Dominoes.size());
    for (std::size_t i = 0; i < listed; ++i)
        if (!Available.Entries()[i].first.empty() && Available.Entries()[i].first != BlankEntry)
            available.push_back(PairKey(Dominoes[i].A, Dominoes[i].B));
    return BuildPosition(Board, Cols, Rows, CellSize, std::move(available), EdgeMarks);
}

TGameChange TGame::Tell(TGameChange change, bool compare)
{
    change.Before = position_;
    position_ = std::make_shared<const TPosition>(Build());
    change.After = position_;
    // A step that moves many dominoes at once says which by the two positions.
    if (compare) {
        change.Laid = Missing(*change.After, *change.Before);
        change.TakenOff = Missing(*change.Before, *change.After);
    }
    change.Complete = Complete();
    Forget(change);
    for (const Listener& listener : listeners_)
        listener(change);
    return change;
}

void TGame::Forget(const TGameChange& change)
{
    // What went is forgotten; what came counts as laid last, in board order.
    std::erase_if(laidOrder_, [&change](const TPlacement& p) {
        return std::any_of(change.TakenOff.begin(), change.TakenOff.end(),
                           [&p](const TLaidDomino& d) { return d.Anchor == p.Anchor && d.Partner == p.Partner; });
    });
    for (const TLaidDomino& laid : change.Laid)
        laidOrder_.push_back({laid.Anchor, laid.Partner});
}

void TGame::ColourNew()
{
    for (std::int32_t c = 1; c <= Cols; ++c)
        for (std::int32_t r = 1; r <= Rows; ++r) {
            TCell& cell = Board[c][r];
            if (cell.DominoNo <= 0 || cell.Color != BackColor)
                continue;
            cell.Color = DominoColor(Rand());
            const TCellAt partner = PartnerOfAnchor({c, r}, cell.Dir);
            Board[partner.Col][partner.Row].Color = cell.Color;
        }
}

TGameChange TGame::Start()
{
    TGameChange change;
    change.Kind = TChange::Dealt;
    Placed = 0;
    EdgeMarks.Reset(Cols, Rows);
    // The numbers only: the renderer shows every cell in the background colour.
    for (std::int32_t c = 1; c <= Cols; ++c)
        for (std::int32_t r = 1; r <= Rows; ++r)
            Board[c][r].Color = BackColor;
    FillDominoList(Available);
    Used.Clear();
    laidOrder_.clear();
    return Tell(std::move(change));
}

TGameChange TGame::Lay(TCellAt from, TCellAt to)
{
    const auto CanPlace = [this](std::int32_t c1, std::int32_t r1, std::int32_t c2, std::int32_t r2) {
        if (Board[c1][r1].Occupied || Board[c2][r2].Occupied)
            return false;
        return AreNeighbours({c1, r1}, {c2, r2});
    };
    // The anchor takes the number pair in board order and the list position.
    const auto SetCell = [this](TCellAt at, std::uint8_t h1, std::uint8_t h2, char d, std::int32_t n) {
        TCell& cell = Board[at.Col][at.Row];
        cell.Half1 = h1;
        cell.Half2 = h2;
        cell.Dir = d;
        cell.DominoNo = n;
        cell.Occupied = true;
        cell.Value = n > 0 ? h1 : h2;
    };

    const auto [c1, r1] = from;
    const auto [c2, r2] = to;
    TGameChange change;
    if (!IsPlayingCell(c1, r1) || !IsOnBoard(c2, r2) || !CanPlace(c1, r1, c2, r2))
        return change;

    const std::int32_t s = Board[c1][r1].Value;
    const std::int32_t t = Board[c2][r2].Value;
    const std::string label = DominoLabel(s, t);
    int i = -1;
    if (!FindLabel(Available, label, i)) {
        change.NotAvailable = true;
        return change;
    }

    const TLaidDomino laid = MakeLaidDomino({from, to}, [this](TCellAt at) { return Board[at.Col][at.Row].Value; }, i);
    const TCellAt anchor = laid.Anchor;
    const TCellAt partner = laid.Partner;
    const char dir = laid.Dir;
    const auto half1 = static_cast<std::uint8_t>(laid.AnchorValue);
    const auto half2 = static_cast<std::uint8_t>(laid.PartnerValue);
    SetCell(anchor, half1, half2, dir, i + 1);
    SetCell(partner, half1, half2, dir, 0);
    ColourNew();
    const TEdgeMarks before = EdgeMarks;
    EdgeMarks.ClearAround(anchor);
    EdgeMarks.ClearAround(partner);
    const std::int32_t tag = ListTag(Rows, anchor.Col, anchor.Row);
    Available.SetText(i, BlankEntry);
    Used.AddTagged(label, tag);
    Placed = Placed + 1;

    change.Kind = TChange::Laid;
    change.MarksRemoved = MissingMarks(before, EdgeMarks);
    change.Laid.push_back(laid);
    return Tell(std::move(change));
}

TGameChange TGame::TakeOff(TCellAt cell)
{
    TGameChange change;
    if (!IsPlayingCell(cell.Col, cell.Row) || !Board[cell.Col][cell.Row].Occupied)
        return change;
    const TCellAt at = AnchorOf(Board, cell);
    if (const TLaidDomino* domino = position_->DominoOn(at))
        change.TakenOff.push_back(*domino);
    TCell& anchor = Board[at.Col][at.Row];
    const TCellAt to = PartnerOfAnchor(at, anchor.Dir);
    TCell& partner = Board[to.Col][to.Row];
    const std::int32_t n = anchor.DominoNo;
    Placed = Placed - 1;
    anchor.Occupied = false;
    anchor.DominoNo = 0;
    anchor.Dir = ' ';
    anchor.Color = BackColor;
    const std::string label = DominoLabel(anchor.Half1, anchor.Half2);
    Available.SetText(n - 1, label);
    partner.Occupied = false;
    partner.DominoNo = 0;
    partner.Dir = ' ';
    partner.Color = BackColor;
    int p = -1;
    FindLabel(Used, label, p);
    if (p >= 0)
        Used.Delete(p);
    change.Kind = TChange::TakenOff;
    return Tell(std::move(change));
}

TGameChange TGame::ToggleMark(TCellAt a, TCellAt b)
{
    TGameChange change;
    if (!IsPlayingCell(a.Col, a.Row) || !IsPlayingCell(b.Col, b.Row) || Board[a.Col][a.Row].Occupied ||
        Board[b.Col][b.Row].Occupied)
        return change;
    const bool had = EdgeMarks.Has(a, b);
    if (!EdgeMarks.Toggle(a, b))
        return change;
    // Named as the marks list it: its left or upper cell first.
    const TEdge edge = AnchorOfPair(a, b) == a ? TEdge{a, b} : TEdge{b, a};
    (had ? change.MarksRemoved : change.MarksSet).push_back(edge);
    change.Kind = TChange::EdgeMark;
    return Tell(std::move(change));
}

TGameChange TGame::SetMarks(const std::vector<TPlacement>& marks)
{
    TGameChange change;
    for (const auto& [a, b] : marks) {
        if (!IsPlayingCell(a.Col, a.Row) || !IsPlayingCell(b.Col, b.Row) || Board[a.Col][a.Row].Occupied ||
            Board[b.Col][b.Row].Occupied || EdgeMarks.Has(a, b) || !EdgeMarks.Toggle(a, b))
            continue;
        change.MarksSet.push_back(AnchorOfPair(a, b) == a ? TEdge{a, b} : TEdge{b, a});
    }
    if (change.MarksSet.empty())
        return change;
    // One change for all of them, so undo takes them back together.
    change.Kind = TChange::EdgeMark;
    return Tell(std::move(change));
}

TGameChange TGame::Reset()
{
    TGameChange change;
    change.Kind = TChange::Reset;
    change.TakenOff = position_->Laid;
    change.MarksRemoved = EdgeMarks.All();
    CopyBoard(Solution, Board);
    ClearBoard();
    for (std::int32_t c = 1; c <= Cols; ++c)
        for (std::int32_t r = 1; r <= Rows; ++r)
            Board[c][r].Color = BackColor;
    FillDominoList(Available);
    Placed = 0;
    EdgeMarks.Clear();
    Used.Clear();
    return Tell(std::move(change));
}

TGameChange TGame::ShowSolution()
{
    TGameChange change;
    change.Kind = TChange::Solution;
    change.MarksRemoved = EdgeMarks.All();
    CopyBoard(Solution, Board);
    ColourNew();
    Available.Clear();
    for (int k = 0; k < Cols * Rows / 2; ++k)
        Available.Append(std::string());
    FillDominoList(Used);
    for (std::int32_t c = 1; c <= Cols; ++c) {
        for (std::int32_t r = 1; r <= Rows; ++r) {
            TCell& cell = Board[c][r];
            if (!cell.Occupied || cell.DominoNo <= 0)
                continue;
            const std::string label = DominoLabel(cell.Half1, cell.Half2);
            int k = -1;
            if (FindLabel(Used, label, k)) {
                Used.SetTag(k, ListTag(Rows, c, r));
                cell.DominoNo = k + 1;
            }
        }
    }
    // Every domino of the set lies on the board now: taking one off and laying
    // it back finishes the game again.
    Placed = static_cast<std::int32_t>(Dominoes.size());
    // No cell is free for a mark to lie between.
    EdgeMarks.Clear();
    return Tell(std::move(change), true);
}

TGameChange TGame::Restore(const TGameState& state, bool back, TChange step)
{
    TGameChange change;
    change.Kind = TChange::Restored;
    change.StepBack = back;
    change.Step = step;
    const TEdgeMarks marksBefore = EdgeMarks;
    Board = state.Board;
    Available.SetEntries(state.Available);
    Used.SetEntries(state.Used);
    Placed = state.Placed;
    EdgeMarks = state.EdgeMarks;
    change.MarksSet = MissingMarks(EdgeMarks, marksBefore);
    change.MarksRemoved = MissingMarks(marksBefore, EdgeMarks);
    return Tell(std::move(change), true);
}
