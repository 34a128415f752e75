/*
 * Runs one game on a puzzle: deals or loads it, lays and takes off dominoes, sets marks, and steps
 * back and forth through the history. A move changes the board, the set's places, the count or the
 * marks, records a step when there is something to take back, and ends in Tell, which builds the
 * new position and calls the callbacks. Undo, Redo and Replay run kept steps through Apply, where
 * Put, Remove and SetMark check each part against the board. Begin has to run after a puzzle is in
 * place and before the first move, since it sizes the set's places and the marks.
 */
#include "model/Game.h"

#include <algorithm>

namespace {
// Place, direction and numbers decide. A domino that differs between two positions in its colour
// alone counts as the same, so it is reported neither as laid nor as taken off.
bool SameDomino(const TLaidDomino& a, const TLaidDomino& b)
{
    return a.Anchor == b.Anchor && a.Dir == b.Dir && a.Pair() == b.Pair();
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

// The dominoes a board holds, by their anchors in board order.
std::vector<TPlacement> DominoesOf(const TBoard& board, std::int32_t cols, std::int32_t rows)
{
    // Board order runs down a column before going to the next one. Just the anchor has a number
    // above 0, its partner has 0, so a domino is listed once.
    std::vector<TPlacement> tiling;
    for (std::int32_t c = 1; c <= cols; ++c)
        for (std::int32_t r = 1; r <= rows; ++r) {
            const TCell& cell = board[c][r];
            if (cell.Occupied && cell.DominoNo > 0 && (cell.Dir == 'H' || cell.Dir == 'V'))
                tiling.push_back({{c, r}, PartnerOfAnchor({c, r}, cell.Dir)});
        }
    return tiling;
}

// The marks that are in the first set but not in the second. Undo and Redo call it both ways
// round: new against old gives the marks set, old against new those removed.
std::vector<TEdge> MissingMarks(const TEdgeMarks& from, const TEdgeMarks& in)
{
    std::vector<TEdge> missing;
    for (const TEdge& edge : from.All())
        if (!in.Has(edge.first, edge.second))
            missing.push_back(edge);
    return missing;
}
} // namespace

// The empty position is there so that the first Tell has a Before to hand on, and a Refuse ahead
// of any deal does not hand out a null one.
TGame::TGame(Random& random) : puzzle_(random), position_(std::make_shared<TPosition>())
{
    puzzle_.BackColor = BoardBackground;
}

void TGame::Listen(Listener listener, bool refusals, TPhase phase)
{
    // After every listener of its phase and the phases before it.
    const auto at = std::find_if(listeners_.begin(), listeners_.end(),
                                 [phase](const TListener& other) { return other.Phase > phase; });
    listeners_.insert(at, TListener{std::move(listener), refusals, phase});
}

// The parts a step can change, copied. Undo and Redo take this copy before Apply, which can stop
// halfway with some dominoes already moved. History, facts and laying order are not in it.
TGameState TGame::State() const
{
    return {puzzle_.Board, setPlaces_, placed_, edgeMarks_};
}

// position_ is left alone: Tell is what rebuilds it, so after a failed step it still describes the
// state put back here.
void TGame::Restore(const TGameState& state)
{
    puzzle_.Board = state.Board;
    setPlaces_ = state.Set;
    placed_ = state.Placed;
    edgeMarks_ = state.EdgeMarks;
}

TPosition TGame::Build() const
{
    // The pairs still to lay, in the set's order.
    std::vector<TDomino> available;
    // Begin gives both lists the same length; the smaller size keeps the index inside both in any
    // case.
    const auto listed = std::min(setPlaces_.size(), puzzle_.Dominoes.size());
    for (std::size_t i = 0; i < listed; ++i)
        if (setPlaces_[i] == TSetPlace::Available)
            available.push_back(PairKey(puzzle_.Dominoes[i].A, puzzle_.Dominoes[i].B));
    return BuildPosition(puzzle_.Board, puzzle_.Cols, puzzle_.Rows, std::move(available), edgeMarks_);
}

// The common end of a change, in an order that matters. Before is kept ahead of the rebuild, and
// the differences are filled in before Forget reads them. Untold time is added before the saving_
// callbacks run, so that they find it in the facts. Listeners hear the change after that, and
// recorded_ comes last. Moves that list their dominoes themselves leave compare false.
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
    // At a deal the facts have just been emptied by Begin or loaded from a record, so time still
    // untold is not added to them.
    if (change.Kind != TChange::Dealt)
        CountUntold();
    for (const auto& save : saving_)
        save();
    for (const TListener& listener : listeners_)
        listener.Hear(change);
    for (const auto& recorded : recorded_)
        recorded();
    return change;
}

TGameChange TGame::Refuse(TGameChange change)
{
    // Nothing changed, so both ends are the same position. Only listeners that asked for refusals
    // hear it; nothing is saved and no time is counted.
    change.Before = change.After = position_;
    for (const TListener& listener : listeners_)
        if (listener.Refusals)
            listener.Hear(change);
    return change;
}

void TGame::CountUntold()
{
    // What untold_ returns is added as it stands, so it must not return the same stretch of time
    // twice. Zero and negative values are ignored.
    if (untold_)
        if (const std::int64_t run = untold_(); run > 0)
            facts_.ElapsedMs += run;
}

// For facts that change while the board does not: no position is built and no listener hears of
// it, but the saving_ and recorded_ callbacks run in the same order as in Tell.
void TGame::Recorded()
{
    CountUntold();
    for (const auto& save : saving_)
        save();
    for (const auto& recorded : recorded_)
        recorded();
}

// With A, B, C laid in this order, taking off A and laying it again gives B, C, A. A domino that
// is in neither list keeps its place, so showing the solution does not move those that already lay
// right.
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

std::vector<TOnBoard> TGame::OnBoard() const
{
    std::vector<TOnBoard> dominoes;
    for (std::int32_t c = 1; c <= puzzle_.Cols; ++c)
        for (std::int32_t r = 1; r <= puzzle_.Rows; ++r) {
            const TCell& cell = puzzle_.Board[c][r];
            if (!cell.Occupied || cell.DominoNo <= 0)
                continue;
            // Colour and shown flag are kept along with the place because Remove compares them
            // with the board before it takes the domino off.
            dominoes.push_back({{c, r}, cell.Dir, cell.Color, IsShown(cell.DominoNo - 1)});
        }
    return dominoes;
}

// Gives the place in the set's list, or -1 if the set has no such pair; the order of a and b does
// not matter. setPlaces_ is indexed by it, and an anchor on the board has this index plus 1 as its
// DominoNo.
int TGame::SetIndex(std::int32_t a, std::int32_t b) const
{
    const TDomino pair = PairKey(a, b);
    const auto at = std::find(puzzle_.Dominoes.begin(), puzzle_.Dominoes.end(), pair);
    return at == puzzle_.Dominoes.end() ? -1 : static_cast<int>(at - puzzle_.Dominoes.begin());
}

// All checks come before the first write, so a refused domino leaves the board, the places and the
// count as they were. Apply and Replay rely on the answer to turn down a step or a base that does
// not fit.
bool TGame::Put(const TOnBoard& domino)
{
    // A domino in the free cells' colour would look like no domino at all.
    if ((domino.Dir != 'H' && domino.Dir != 'V') || domino.Color > 0xFFFFFF || domino.Color == puzzle_.BackColor)
        return false;
    const TCellAt anchor = domino.Anchor;
    const TCellAt partner = PartnerOfAnchor(anchor, domino.Dir);
    if (!puzzle_.IsPlayingCell(anchor.Col, anchor.Row) || !puzzle_.IsPlayingCell(partner.Col, partner.Row) ||
        puzzle_.Board[anchor.Col][anchor.Row].Occupied || puzzle_.Board[partner.Col][partner.Row].Occupied)
        return false;
    const auto half1 = static_cast<std::uint8_t>(puzzle_.Board[anchor.Col][anchor.Row].Value);
    const auto half2 = static_cast<std::uint8_t>(puzzle_.Board[partner.Col][partner.Row].Value);
    // The pair is read from the numbers under the two cells, not from the caller. Since its place
    // must still be Available, the same pair cannot lie on the board twice.
    const int i = SetIndex(half1, half2);
    if (i < 0 || static_cast<std::size_t>(i) >= setPlaces_.size() ||
        setPlaces_[static_cast<std::size_t>(i)] != TSetPlace::Available)
        return false;
    // A domino of the shown solution lies where the hidden tiling has it.
    const TCell& hidden = puzzle_.Solution[anchor.Col][anchor.Row];
    if (domino.Shown && (hidden.DominoNo <= 0 || hidden.Dir != domino.Dir))
        return false;
    // The anchor takes the number pair in board order and the list position.
    const auto SetCell = [this, &domino, half1, half2](TCellAt at, std::int32_t n) {
        // With numbers 3 and 1 and list index 4, both cells get the halves 3 and 1. The anchor
        // gets DominoNo 5 and value 3, the partner DominoNo 0 and value 1, so the numbers of the
        // puzzle stay in Value under a domino.
        TCell& cell = puzzle_.Board[at.Col][at.Row];
        cell.Half1 = half1;
        cell.Half2 = half2;
        cell.Dir = domino.Dir;
        cell.DominoNo = n;
        cell.Occupied = true;
        cell.Value = n > 0 ? half1 : half2;
        cell.Color = domino.Color;
    };
    SetCell(anchor, i + 1);
    SetCell(partner, 0);
    // The solution's cells are the hidden tiling's, halves and all.
    if (domino.Shown) {
        puzzle_.Board[partner.Col][partner.Row].Half1 = puzzle_.Solution[partner.Col][partner.Row].Half1;
        puzzle_.Board[partner.Col][partner.Row].Half2 = puzzle_.Solution[partner.Col][partner.Row].Half2;
    }
    setPlaces_[static_cast<std::size_t>(i)] = domino.Shown ? TSetPlace::Shown : TSetPlace::Laid;
    placed_ = placed_ + 1;
    return true;
}

bool TGame::Remove(const TOnBoard& domino)
{
    const TCellAt at = domino.Anchor;
    if (!puzzle_.IsPlayingCell(at.Col, at.Row))
        return false;
    TCell& anchor = puzzle_.Board[at.Col][at.Row];
    // The number is checked against the size of the list before IsShown is asked with it.
    // Direction, colour and shown flag must match too: a step that speaks of another domino is
    // refused before anything is written.
    if (!anchor.Occupied || anchor.DominoNo <= 0 || static_cast<std::size_t>(anchor.DominoNo) > setPlaces_.size() ||
        anchor.Dir != domino.Dir || anchor.Color != domino.Color || IsShown(anchor.DominoNo - 1) != domino.Shown)
        return false;
    // The partner is found through the anchor's direction, and the number is copied below, because
    // both are blanked on the cell before the work is done. Value and halves stay, so the cell
    // keeps its number.
    const TCellAt to = PartnerOfAnchor(at, anchor.Dir);
    TCell& partner = puzzle_.Board[to.Col][to.Row];
    const std::int32_t n = anchor.DominoNo;
    placed_ = placed_ - 1;
    anchor.Occupied = false;
    anchor.DominoNo = 0;
    anchor.Dir = ' ';
    anchor.Color = puzzle_.BackColor;
    setPlaces_[static_cast<std::size_t>(n - 1)] = TSetPlace::Available;
    partner.Occupied = false;
    partner.DominoNo = 0;
    partner.Dir = ' ';
    partner.Color = puzzle_.BackColor;
    return true;
}

bool TGame::SetMark(const TEdge& mark, bool set)
{
    const auto& [a, b] = mark;
    // A mark that is already as wanted is refused. That is what makes the Toggle below a plain set
    // or clear. The edge must also be named with its left or upper cell first, and both cells must
    // be free.
    if (!puzzle_.IsPlayingCell(a.Col, a.Row) || !puzzle_.IsPlayingCell(b.Col, b.Row) || !AreNeighbours(a, b) ||
        AnchorOfPair(a, b) != a || puzzle_.Board[a.Col][a.Row].Occupied || puzzle_.Board[b.Col][b.Row].Occupied ||
        edgeMarks_.Has(a, b) == set)
        return false;
    return edgeMarks_.Toggle(a, b);
}

// Has to run before the step touches the board, since it copies the cells as they are now for Undo
// to write back. A lay or a taking off needs its two cells; a reset or a solution rewrites the
// whole board and keeps every cell.
void TGame::Remember(TGameStep& step, bool everyCell) const
{
    // A replayed step is kept before it is checked: a cell off the board has
    // nothing to keep, and Apply refuses the step.
    const auto keep = [this, &step](TCellAt at) {
        if (puzzle_.IsPlayingCell(at.Col, at.Row))
            step.Before.emplace_back(at, puzzle_.Board[at.Col][at.Row]);
    };
    if (everyCell) {
        for (std::int32_t c = 1; c <= puzzle_.Cols; ++c)
            for (std::int32_t r = 1; r <= puzzle_.Rows; ++r)
                keep({c, r});
        return;
    }
    for (const auto* dominoes : {&step.TakenOff, &step.Laid})
        for (const TOnBoard& domino : *dominoes) {
            keep(domino.Anchor);
            keep(PartnerOfAnchor(domino.Anchor, domino.Dir));
        }
}

bool TGame::Apply(const TGameStep& step, bool forward)
{
    // Backwards the lists swap roles: what the step laid has to leave, and what it took off comes
    // back. A false can leave the step half done, so Undo and Redo go back to a copied state, and
    // Resume tries a record on another game first.
    const std::vector<TOnBoard>& leaving = forward ? step.TakenOff : step.Laid;
    const std::vector<TOnBoard>& coming = forward ? step.Laid : step.TakenOff;
    const std::vector<TEdge>& marksGoing = forward ? step.MarksRemoved : step.MarksSet;
    const std::vector<TEdge>& marksComing = forward ? step.MarksSet : step.MarksRemoved;
    // Dominoes and marks go first, so that what comes finds its cells free.
    for (const TOnBoard& domino : leaving)
        if (!Remove(domino))
            return false;
    for (const TEdge& mark : marksGoing)
        if (!SetMark(mark, false))
            return false;
    for (const TOnBoard& domino : coming)
        if (!Put(domino))
            return false;
    for (const TEdge& mark : marksComing)
        if (!SetMark(mark, true))
            return false;
    // Remove and Put have already set the places and the count. The kept cells then go over
    // theirs, which also brings back halves and directions that Remove does not restore.
    if (!forward)
        for (const auto& [at, cell] : step.Before)
            puzzle_.Board[at.Col][at.Row] = cell;
    else if (step.Kind == TChange::Reset) {
        // The board as it was dealt, nothing on it, whatever the count said.
        for (std::int32_t c = 1; c <= puzzle_.Cols; ++c)
            for (std::int32_t r = 1; r <= puzzle_.Rows; ++r) {
                TCell& cell = puzzle_.Board[c][r];
                // Number, halves and direction come from the solution's cell; the three lines
                // after it make the cell a free one again.
                cell = puzzle_.Solution[c][r];
                cell.Occupied = false;
                cell.DominoNo = 0;
                cell.Color = puzzle_.BackColor;
            }
        // A reset leaves nothing on the board, the shown solution every domino.
        return placed_ == 0;
    } else if (step.Kind == TChange::Solution)
        return placed_ == static_cast<std::int32_t>(puzzle_.Dominoes.size());
    return true;
}

// Checks what Shape relies on before it writes anything. With 4 rows there are 5 columns, so 20
// numbers and 10 placements, and the numbers 1 to 4 also form 10 pairs, doubles included. Ten
// placements without a repeated cell or pair therefore use the whole board and the whole set.
bool CheckPuzzle(const TPuzzleData& puzzle)
{
    const std::int32_t rows = puzzle.Rows;
    const std::int32_t cols = rows + 1;
    if (!IsGameSize(cols, rows) || puzzle.Numbers.size() != static_cast<std::size_t>(cols * rows) ||
        puzzle.Tiling.size() != static_cast<std::size_t>(cols * rows / 2))
        return false;
    // This has to hold before the placements are looked at: a number outside 1 to rows would give
    // an index outside pairSeen.
    if (std::any_of(puzzle.Numbers.begin(), puzzle.Numbers.end(), [rows](std::int32_t n) { return n < 1 || n > rows; }))
        return false;
    // The upper limit is the last entry of RuledLevels, so that list has to end with the highest
    // level.
    const TLevel hardest = RuledLevels.back().Id;
    if (puzzle.Rating.Coverings < 0 || puzzle.Rating.Coverings > 2 || puzzle.Rating.Level < TLevel::None ||
        puzzle.Rating.Level > hardest || puzzle.Level < TLevel::None || puzzle.Level > hardest)
        return false;
    const auto inside = [&](TCellAt cell) { return cell.Col >= 1 && cell.Col <= cols && cell.Row >= 1 && cell.Row <= rows; };
    const auto index = [&](TCellAt cell) { return static_cast<std::size_t>((cell.Row - 1) * cols + cell.Col - 1); };
    std::vector<bool> covered(static_cast<std::size_t>(cols * rows), false);
    std::vector<bool> pairSeen(static_cast<std::size_t>((rows + 1) * (rows + 1)), false);
    for (const TPlacement& placement : puzzle.Tiling) {
        if (!inside(placement.Anchor) || !inside(placement.Partner) || !AreNeighbours(placement.Anchor, placement.Partner))
            return false;
        for (const TCellAt cell : {placement.Anchor, placement.Partner}) {
            if (covered[index(cell)])
                return false;
            covered[index(cell)] = true;
        }
        const std::int32_t a = puzzle.Numbers[index(placement.Anchor)];
        const std::int32_t b = puzzle.Numbers[index(placement.Partner)];
        const TDomino key = PairKey(a, b);
        // One slot for each possible key: with 4 rows a key of A 2 and B 3 falls on 2 * 5 + 3 =
        // 13, out of 25.
        const auto pair = static_cast<std::size_t>(key.A * (rows + 1) + key.B);
        if (pairSeen[pair])
            return false;
        pairSeen[pair] = true;
    }
    // As many placements as dominoes, each on cells of its own with a pair of
    // its own: the tiling covers the board and the numbers make the set.
    return true;
}

// Puts a given puzzle where a deal would put its own. The check comes first, so a refused puzzle
// leaves the game untouched. Places, marks, history and facts are not dealt with here; Begin has
// to follow.
bool TGame::Shape(const TPuzzleData& puzzle)
{
    if (!CheckPuzzle(puzzle))
        return false;
    puzzle_.Rows = puzzle.Rows;
    puzzle_.Cols = puzzle.Rows + 1;
    puzzle_.InitBoard();
    // The numbers come row by row while the board is indexed by column first: with 5 columns,
    // column 2 of row 3 takes number 2 * 5 + 1 = 11, counted from 0.
    for (std::int32_t r = 1; r <= puzzle_.Rows; ++r)
        for (std::int32_t c = 1; c <= puzzle_.Cols; ++c)
            puzzle_.Board[c][r].Value = puzzle.Numbers[static_cast<std::size_t>((r - 1) * puzzle_.Cols + c - 1)];
    // Laid out as a deal leaves the hidden tiling: anchors numbered in board order.
    std::vector<TPlacement> tiling;
    for (const TPlacement& placement : puzzle.Tiling) {
        const TCellAt anchor = AnchorOfPair(placement.Anchor, placement.Partner);
        tiling.push_back({anchor, anchor == placement.Anchor ? placement.Partner : placement.Anchor});
    }
    // By column, then by row, the same order in which DominoesOf walks the board.
    std::sort(tiling.begin(), tiling.end(), [](const TPlacement& x, const TPlacement& y) {
        return x.Anchor.Col != y.Anchor.Col ? x.Anchor.Col < y.Anchor.Col : x.Anchor.Row < y.Anchor.Row;
    });
    puzzle_.Dominoes.clear();
    for (const TPlacement& placement : tiling) {
        TCell& anchor = puzzle_.Board[placement.Anchor.Col][placement.Anchor.Row];
        TCell& partner = puzzle_.Board[placement.Partner.Col][placement.Partner.Row];
        const char dir = placement.Anchor.Row == placement.Partner.Row ? 'H' : 'V';
        anchor.Occupied = partner.Occupied = true;
        anchor.Dir = partner.Dir = dir;
        // Read before the push_back below, so the first domino gets 1; 0 stays the sign of a
        // partner cell.
        anchor.DominoNo = static_cast<std::int32_t>(puzzle_.Dominoes.size()) + 1;
        partner.DominoNo = 0;
        anchor.Half1 = static_cast<std::uint8_t>(anchor.Value);
        anchor.Half2 = static_cast<std::uint8_t>(partner.Value);
        puzzle_.Dominoes.push_back({anchor.Value, partner.Value});
    }
    // The tiling must be copied before ClearBoard takes it off the board, or there would be no
    // solution to show or to check against.
    CopyBoard(puzzle_.Board, puzzle_.Solution);
    puzzle_.ClearBoard();
    rating_ = puzzle.Rating;
    level_ = puzzle.Level;
    daily_ = puzzle.Daily;
    return true;
}

// The reverse of Shape, and it can be called in the middle of a game: dominoes laid on the board
// leave the numbers in Value alone, and the tiling is read from the solution, which moves do not
// touch.
TPuzzleData TGame::Puzzle() const
{
    TPuzzleData puzzle;
    puzzle.Rows = puzzle_.Rows;
    for (std::int32_t r = 1; r <= puzzle_.Rows; ++r)
        for (std::int32_t c = 1; c <= puzzle_.Cols; ++c)
            puzzle.Numbers.push_back(puzzle_.Board[c][r].Value);
    puzzle.Tiling = DominoesOf(puzzle_.Solution, puzzle_.Cols, puzzle_.Rows);
    puzzle.Rating = rating_;
    puzzle.Level = level_;
    puzzle.Daily = daily_;
    return puzzle;
}

TGameChange TGame::NewGame(std::int32_t rows, TLevel level)
{
    if (!IsGameSize(rows + 1, rows))
        return {};
    puzzle_.Cols = rows + 1;
    puzzle_.Rows = rows;
    puzzle_.InitBoard();
    if (!puzzle_.PlaceDominoes(1, 0, 1))
        return {};
    // "Zufall" deals as ever. A level deals until the puzzle has one covering
    // of that level; should none turn up in time, the last deal stays, and its
    // rating says what it is.
    if (level == TLevel::None)
        puzzle_.DealNumbers();
    else if (dealer_)
        dealer_(puzzle_, level);
    else
        DealNumbersAtLevel(puzzle_, level);
    // Rated after the deal whichever way it was made, so the rating describes the numbers that
    // stayed, while level_ keeps what was asked for. The two can differ.
    rating_ = RateDeal(puzzle_.Board, puzzle_.Cols, puzzle_.Rows);
    level_ = level;
    daily_.reset();
    CopyBoard(puzzle_.Board, puzzle_.Solution);
    puzzle_.ClearBoard();
    return Start();
}

TGameChange TGame::StartPuzzle(const TPuzzleData& puzzle)
{
    if (!Shape(puzzle))
        return {};
    return Start(true);
}

// Empties all that belongs to a running game. The puzzle's size and set must be in place by now,
// because the marks and the set's places are sized from them.
void TGame::Begin()
{
    placed_ = 0;
    edgeMarks_.Reset(puzzle_.Cols, puzzle_.Rows);
    // The numbers only: the renderer shows every cell in the background colour.
    for (std::int32_t c = 1; c <= puzzle_.Cols; ++c)
        for (std::int32_t r = 1; r <= puzzle_.Rows; ++r)
            puzzle_.Board[c][r].Color = puzzle_.BackColor;
    // SetIndex, setPlaces_ and the DominoNo of laid dominoes all count in the sorted order, so the
    // set is sorted here, before the first domino, and must not be reordered during a game.
    puzzle_.SortSet();
    setPlaces_.assign(puzzle_.Dominoes.size(), TSetPlace::Available);
    laidOrder_.clear();
    history_.Start();
    facts_ = {};
}

TGameChange TGame::Start(bool given)
{
    Begin();
    TGameChange change;
    change.Kind = TChange::Dealt;
    change.Given = given;
    change.Rating = rating_;
    return Tell(std::move(change));
}

// Cells that cannot hold a domino give an empty change that no listener hears. A pair that is not
// available is a refusal, told to the listeners that want them. Otherwise the domino is laid,
// recorded and told.
TGameChange TGame::Lay(TCellAt from, TCellAt to)
{
    const auto [c1, r1] = from;
    const auto [c2, r2] = to;
    TGameChange change;
    if (!puzzle_.IsPlayingCell(c1, r1) || !puzzle_.IsOnBoard(c2, r2) || puzzle_.Board[c1][r1].Occupied || puzzle_.Board[c2][r2].Occupied ||
        !AreNeighbours(from, to))
        return change;

    const int i = SetIndex(puzzle_.Board[c1][r1].Value, puzzle_.Board[c2][r2].Value);
    if (i < 0 || static_cast<std::size_t>(i) >= setPlaces_.size() ||
        setPlaces_[static_cast<std::size_t>(i)] != TSetPlace::Available) {
        change.NotAvailable = true;
        return Refuse(std::move(change));
    }

    const TCellAt anchor = AnchorOfPair(from, to);
    const TCellAt partner = anchor == from ? to : from;
    TGameStep step;
    step.Kind = TChange::Laid;
    step.Laid.push_back({anchor, r1 == r2 ? 'H' : 'V', NewColour(), false});
    // ClearAround does not say what it cleared, so the marks are compared with a copy. The step
    // keeps the difference, and Undo sets those marks again.
    const TEdgeMarks before = edgeMarks_;
    edgeMarks_.ClearAround(anchor);
    edgeMarks_.ClearAround(partner);
    step.MarksRemoved = MissingMarks(before, edgeMarks_);
    // Remember must see the two cells before Put writes them, and Complete is asked after Put so
    // that this domino counts.
    Remember(step);
    Put(step.Laid.front());
    step.Finished = Complete();

    change.Kind = TChange::Laid;
    change.MarksRemoved = step.MarksRemoved;
    change.Laid.push_back(
        MakeLaidDomino({anchor, partner}, [this](TCellAt at) { return puzzle_.Board[at.Col][at.Row].Value; }, i));
    // Recorded before Tell, so that a callback taking a snapshot finds this step in the history.
    history_.Record(std::move(step));
    return Tell(std::move(change));
}

TGameChange TGame::TakeOff(TCellAt cell)
{
    TGameChange change;
    if (!puzzle_.IsPlayingCell(cell.Col, cell.Row) || !puzzle_.Board[cell.Col][cell.Row].Occupied)
        return change;
    // The cell may be either half; the anchor is the one that has the number, and the step names
    // the domino by it.
    const TCellAt at = AnchorOf(puzzle_.Board, cell);
    // position_ still shows the board before this move, so the domino can be looked up there until
    // Tell replaces it.
    if (const TLaidDomino* domino = position_->DominoOn(at))
        change.TakenOff.push_back(*domino);
    const TCell& anchor = puzzle_.Board[at.Col][at.Row];
    TGameStep step;
    step.Kind = TChange::TakenOff;
    // anchor refers to the cell on the board, so its colour and direction are copied into the step
    // before Remove blanks them. Marks that went when the domino was laid do not come back here;
    // undoing the lay is what restores them.
    step.TakenOff.push_back({at, anchor.Dir, anchor.Color, IsShown(anchor.DominoNo - 1)});
    Remember(step);
    Remove(step.TakenOff.front());
    history_.Record(std::move(step));
    change.Kind = TChange::TakenOff;
    return Tell(std::move(change));
}

TGameChange TGame::ToggleMark(TCellAt a, TCellAt b)
{
    TGameChange change;
    if (!puzzle_.IsPlayingCell(a.Col, a.Row) || !puzzle_.IsPlayingCell(b.Col, b.Row) || puzzle_.Board[a.Col][a.Row].Occupied ||
        puzzle_.Board[b.Col][b.Row].Occupied)
        return change;
    // Asked before the toggle, since afterwards the mark no longer tells whether it was set or
    // removed.
    const bool had = edgeMarks_.Has(a, b);
    if (!edgeMarks_.Toggle(a, b))
        return change;
    // Named as the marks list it: its left or upper cell first.
    const TEdge edge = AnchorOfPair(a, b) == a ? TEdge{a, b} : TEdge{b, a};
    (had ? change.MarksRemoved : change.MarksSet).push_back(edge);
    change.Kind = TChange::EdgeMark;
    TGameStep step;
    step.Kind = TChange::EdgeMark;
    step.MarksSet = change.MarksSet;
    step.MarksRemoved = change.MarksRemoved;
    history_.Record(std::move(step));
    return Tell(std::move(change));
}

TGameChange TGame::SetMarks(const std::vector<TPlacement>& marks)
{
    TGameChange change;
    for (const auto& [a, b] : marks) {
        // Toggle stands last, so it runs only when all else holds. A mark that is already there is
        // skipped, not switched off, and so is an edge listed twice. If none is left, nothing is
        // recorded or told.
        if (!puzzle_.IsPlayingCell(a.Col, a.Row) || !puzzle_.IsPlayingCell(b.Col, b.Row) || puzzle_.Board[a.Col][a.Row].Occupied ||
            puzzle_.Board[b.Col][b.Row].Occupied || edgeMarks_.Has(a, b) || !edgeMarks_.Toggle(a, b))
            continue;
        change.MarksSet.push_back(AnchorOfPair(a, b) == a ? TEdge{a, b} : TEdge{b, a});
    }
    if (change.MarksSet.empty())
        return change;
    // One change for all of them, so undo takes them back together.
    change.Kind = TChange::EdgeMark;
    TGameStep step;
    step.Kind = TChange::EdgeMark;
    step.MarksSet = change.MarksSet;
    history_.Record(std::move(step));
    return Tell(std::move(change));
}

TGameChange TGame::Reset()
{
    TGameChange change;
    change.Kind = TChange::Reset;
    // Listeners get the dominoes as the position lists them, while the step takes them from the
    // board with colour and shown flag, which Apply needs to remove them and to lay them again.
    change.TakenOff = position_->Laid;
    change.MarksRemoved = edgeMarks_.All();
    TGameStep step;
    step.Kind = TChange::Reset;
    step.TakenOff = OnBoard();
    step.MarksRemoved = change.MarksRemoved;
    Remember(step, true);
    Apply(step, true);
    // Nothing lies on the board, whatever the count said.
    placed_ = 0;
    // A reset of a board with nothing on it and no marks still puts the cells
    // back as they were dealt: a step undo takes back, unless they were so.
    const bool cellsChanged = std::any_of(step.Before.begin(), step.Before.end(), [this](const auto& kept) {
        return puzzle_.Board[kept.first.Col][kept.first.Row] != kept.second;
    });
    // When nothing was there and no cell differs, no step is recorded, so Undo does not meet one
    // without effect. The change is told all the same.
    if (!step.Empty() || cellsChanged)
        history_.Record(std::move(step));
    return Tell(std::move(change));
}

TGameChange TGame::ShowSolution()
{
    TGameChange change;
    change.Kind = TChange::Solution;
    change.MarksRemoved = edgeMarks_.All();
    TGameStep step;
    step.Kind = TChange::Solution;
    // Every domino is taken off first, even one that already lies right, and laid again with a new
    // colour and the shown flag. The comparison at the end leaves those out of the lists of laid
    // and taken off.
    step.TakenOff = OnBoard();
    step.MarksRemoved = change.MarksRemoved;
    // Every domino of the set lies on the board now, each in a colour of its
    // own: taking one off and laying it back finishes the game again.
    for (const TPlacement& placement : DominoesOf(puzzle_.Solution, puzzle_.Cols, puzzle_.Rows))
        step.Laid.push_back({placement.Anchor, puzzle_.Solution[placement.Anchor.Col][placement.Anchor.Row].Dir, NewColour(), true});
    Remember(step, true);
    Apply(step, true);
    placed_ = static_cast<std::int32_t>(puzzle_.Dominoes.size());
    history_.Record(std::move(step));
    // Set before Tell so that it is saved with this step. Undoing the solution does not clear it,
    // since facts are not part of a step.
    facts_.SolutionShown = true;
    return Tell(std::move(change), true);
}

TGameChange TGame::Undo()
{
    TGameChange change;
    change.StepBack = true;
    if (!history_.CanUndo()) {
        change.NoStep = true;
        return Refuse(std::move(change));
    }
    const TEdgeMarks marksBefore = edgeMarks_;
    // Copied before the history moves. If Apply fails, the state is put back and the Redo below
    // returns the history to the same step, so the two stay in line.
    const TGameState before = State();
    const TGameStep& step = history_.Undo();
    if (!Apply(step, false)) {
        // A step the board does not allow is not taken: the game stays as it was.
        Restore(before);
        history_.Redo();
        return {};
    }
    // Counts steps that were really taken back: a refused or failed undo does not get here, and
    // Redo does not lower it.
    ++facts_.Undos;
    change.Kind = TChange::Restored;
    change.Step = step.Kind;
    change.Finished = history_.Finished();
    change.MarksSet = MissingMarks(edgeMarks_, marksBefore);
    change.MarksRemoved = MissingMarks(marksBefore, edgeMarks_);
    return Tell(std::move(change), true);
}

// Undo the other way round: the step is applied forward, and on failure the history goes back by
// one. Having nothing to redo is refused without StepBack, which tells it from an undo with
// nothing to take back.
TGameChange TGame::Redo()
{
    TGameChange change;
    if (!history_.CanRedo()) {
        change.NoStep = true;
        return Refuse(std::move(change));
    }
    const TEdgeMarks marksBefore = edgeMarks_;
    const TGameState before = State();
    const TGameStep& step = history_.Redo();
    if (!Apply(step, true)) {
        Restore(before);
        history_.Undo();
        return {};
    }
    change.Kind = TChange::Restored;
    change.Step = step.Kind;
    change.Finished = history_.Finished();
    change.MarksSet = MissingMarks(edgeMarks_, marksBefore);
    change.MarksRemoved = MissingMarks(marksBefore, edgeMarks_);
    return Tell(std::move(change), true);
}

void TGame::UseHint()
{
    facts_.HintUsed = true;
    Recorded();
}

void TGame::AddPlayTime(std::int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    // Recorded adds the time from untold_ on top of this, so a stretch passed in here must not be
    // reported there as well.
    facts_.ElapsedMs += milliseconds;
    Recorded();
}

TGameRecord TGame::Record() const
{
    return Snapshot().Record();
}

// The steps go in as TSharedStep handles; their contents are copied later, in Record.
TGameSnapshot TGame::Snapshot() const
{
    return {Puzzle(), history_.Base(), {history_.Steps().begin(), history_.Steps().end()}, history_.Present(), facts_};
}

TGameRecord TGameSnapshot::Record() const
{
    TGameRecord record{Puzzle, Base, {}, Present, Facts};
    for (const TSharedStep& step : Steps)
        record.Steps.push_back(*step);
    return record;
}

// Rebuilds a game from a record: the puzzle, the base position, then the steps. The plain limits
// are tested before Shape, which is the first to change anything. A failure after that leaves this
// game partly rebuilt, which is why Resume runs it on a trial game first.
bool TGame::Replay(const TGameRecord& record)
{
    if (record.Steps.size() > THistory::MaxSteps || record.Present > record.Steps.size() ||
        record.Facts.ElapsedMs < 0 || record.Facts.Undos < 0 || !Shape(record.Puzzle))
        return false;
    Begin();
    for (const TOnBoard& domino : record.Base.Dominoes)
        if (!Put(domino))
            return false;
    for (const TEdge& mark : record.Base.Marks)
        if (!SetMark(mark, true))
            return false;
    // Every step forward to the end and back to the present: the whole record
    // must replay, its redo steps too. Each keeps the cells it writes, as the
    // game's own steps do, so that undo brings back the same cells as in the
    // game that was saved (a later reset records a step by them).
    std::deque<TGameStep> steps;
    for (const TGameStep& step : record.Steps) {
        if (step.Kind != TChange::Laid && step.Kind != TChange::TakenOff && step.Kind != TChange::Reset &&
            step.Kind != TChange::Solution && step.Kind != TChange::EdgeMark)
            return false;
        // Cells kept in the record are not used. They are dropped and taken anew from this board,
        // just before the step is applied.
        TGameStep taken = step;
        taken.Before.clear();
        Remember(taken, step.Kind == TChange::Reset || step.Kind == TChange::Solution);
        // A step that names no domino and no mark is refused, except a reset, which the game does
        // record when it changed cells alone.
        if ((step.Empty() && step.Kind != TChange::Reset) || !Apply(taken, true))
            return false;
        // Only the player's own lay that covers the board finishes it.
        if (step.Finished && (step.Kind != TChange::Laid || !Complete()))
            return false;
        steps.push_back(std::move(taken));
    }
    // With 5 steps and Present 3, steps[4] and then steps[3] are taken back; the first three stay
    // on the board and the other two can be redone.
    for (std::size_t i = steps.size(); i > record.Present; --i)
        if (!Apply(steps[i - 1], false))
            return false;
    history_.Assign(record.Base, std::move(steps), record.Present);
    facts_ = record.Facts;
    return true;
}

bool TGame::Resume(const TGameRecord& record)
{
    // Tried on a game of its own first: a record that fails leaves this one as it was.
    TGame trial(puzzle_.Rand());
    // Put refuses a domino in the background colour, so the trial needs the same one to reach the
    // same verdict as this game.
    trial.puzzle_.BackColor = puzzle_.BackColor;
    if (!trial.Replay(record))
        return false;
    // The same record has just passed the same checks, so the answer is not asked for again.
    Replay(record);
    // The dominoes on the board count as laid in board order.
    laidOrder_ = DominoesOf(puzzle_.Board, puzzle_.Cols, puzzle_.Rows);
    TGameChange change;
    change.Kind = TChange::Dealt;
    change.Resumed = true;
    change.Rating = rating_;
    Tell(std::move(change));
    return true;
}
