#include "model/Solver.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// One way to lay a domino: two free cells (items 0..cells-1, the anchor
// first) and the available pair its numbers make (item cells + pair).
struct TOption {
    int Cell[2] = {0, 0};
    int Pair = 0;
};

// The exact-cover problem a position poses. Items are the free cells and the
// distinct available pairs; every cell is covered once, every pair used at
// most once, and exactly once when the pairs are just enough for the cells.
struct TProblem {
    // removedLaid: the index into position.Laid of a domino to lift first, or -1.
    TProblem(const TPosition& position, int removedLaid = -1);

    int ItemCount() const { return static_cast<int>(Cells.size() + Pairs.size()); }
    int CellCount() const { return static_cast<int>(Cells.size()); }
    // The option laying a domino on anchor and partner, or -1.
    int OptionOn(TCellAt anchor, TCellAt partner) const;
    TPlacement PlacementOf(int option) const
    {
        const TOption& o = Options[static_cast<std::size_t>(option)];
        return {Cells[static_cast<std::size_t>(o.Cell[0])], Cells[static_cast<std::size_t>(o.Cell[1])]};
    }
    const TDomino& PairOf(int option) const
    {
        return Pairs[static_cast<std::size_t>(Options[static_cast<std::size_t>(option)].Pair)];
    }
    int OptionCount(int item) const { return static_cast<int>(ItemOptions[static_cast<std::size_t>(item)].size()); }

    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::vector<TCellAt> Cells;                 // the free cells, row by row
    std::vector<std::int32_t> CellNumbers;      // by cell item
    std::vector<int> ItemOfCell;                // by CellIndex: the cell item, or -1
    std::vector<TDomino> Pairs;                 // distinct available pairs, larger value first, in list order
    std::vector<TOption> Options;               // by anchor row by row, across before standing
    std::vector<std::vector<int>> ItemOptions;  // by item: the options that use it
    bool PairsMandatory = false;
};

TDomino PairKey(std::int32_t a, std::int32_t b) { return {std::max(a, b), std::min(a, b)}; }

TProblem::TProblem(const TPosition& position, int removedLaid) : Cols(position.Cols), Rows(position.Rows)
{
    const int cellCount = Cols > 0 && Rows > 0 ? Cols * Rows : 0;
    ItemOfCell.assign(static_cast<std::size_t>(cellCount), -1);
    for (int i = 0; i < cellCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int cover = at < position.Cover.size() ? position.Cover[at] : 0;
        if (cover >= 0 && cover != removedLaid)
            continue;
        ItemOfCell[at] = static_cast<int>(Cells.size());
        Cells.push_back({i % Cols + 1, i / Cols + 1});
        CellNumbers.push_back(at < position.Numbers.size() ? position.Numbers[at] : 0);
    }

    const auto addPair = [this](TDomino pair) {
        if (std::find(Pairs.begin(), Pairs.end(), pair) == Pairs.end())
            Pairs.push_back(pair);
    };
    for (const TDomino& pair : position.Available)
        addPair(PairKey(pair.A, pair.B));
    if (removedLaid >= 0 && static_cast<std::size_t>(removedLaid) < position.Laid.size()) {
        const TLaidDomino& lifted = position.Laid[static_cast<std::size_t>(removedLaid)];
        addPair(PairKey(lifted.AnchorValue, lifted.PartnerValue));
    }
    // Sorted copies for the lookup; the items keep the list order.
    std::vector<std::pair<TDomino, int>> sorted;
    for (std::size_t p = 0; p < Pairs.size(); ++p)
        sorted.push_back({Pairs[p], static_cast<int>(p)});
    const auto less = [](const TDomino& x, const TDomino& y) { return x.A < y.A || (x.A == y.A && x.B < y.B); };
    std::sort(sorted.begin(), sorted.end(), [&](const auto& x, const auto& y) { return less(x.first, y.first); });
    const auto pairIndex = [&](TDomino pair) {
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), pair,
                                         [&](const auto& entry, const TDomino& key) { return less(entry.first, key); });
        return it != sorted.end() && it->first == pair ? it->second : -1;
    };

    for (int a = 0; a < CellCount(); ++a) {
        const TCellAt cell = Cells[static_cast<std::size_t>(a)];
        for (const TCellAt partner : {TCellAt{cell.Col + 1, cell.Row}, TCellAt{cell.Col, cell.Row + 1}}) {
            if (!position.IsPlayingCell(partner))
                continue;
            const int b = ItemOfCell[static_cast<std::size_t>(position.CellIndex(partner))];
            if (b < 0)
                continue;
            const int pair = pairIndex(PairKey(CellNumbers[static_cast<std::size_t>(a)], CellNumbers[static_cast<std::size_t>(b)]));
            if (pair >= 0)
                Options.push_back({{a, b}, pair});
        }
    }

    ItemOptions.assign(static_cast<std::size_t>(ItemCount()), {});
    for (std::size_t o = 0; o < Options.size(); ++o) {
        const TOption& option = Options[o];
        for (const int item : {option.Cell[0], option.Cell[1], CellCount() + option.Pair})
            ItemOptions[static_cast<std::size_t>(item)].push_back(static_cast<int>(o));
    }
    PairsMandatory = Cells.size() == 2 * Pairs.size();
}

int TProblem::OptionOn(TCellAt anchor, TCellAt partner) const
{
    const TCellAt first = AnchorOfPair(anchor, partner);
    const TCellAt second = first == anchor ? partner : anchor;
    if (Cols <= 0 || first.Col < 1 || first.Col > Cols || first.Row < 1 || first.Row > Rows)
        return -1;
    const int a = ItemOfCell[static_cast<std::size_t>((first.Row - 1) * Cols + (first.Col - 1))];
    if (a < 0)
        return -1;
    for (const int o : ItemOptions[static_cast<std::size_t>(a)])
        if (PlacementOf(o) == TPlacement{first, second})
            return o;
    return -1;
}

// Depth-first exact cover in the manner of dancing links, on flags and counts:
// always branch on the uncovered item with the fewest live options, stop as
// soon as one has none, and prune a group of cells the live options join
// that holds an odd number of them.
class TSearch {
public:
    explicit TSearch(const TProblem& problem);

    // A completion that avoids the option banned and uses the option forced
    // (either -1 for none); its options land in solution when given.
    bool Solve(std::vector<int>* solution = nullptr, int banned = -1, int forced = -1);

private:
    bool Search();
    void Choose(int option);
    void Unchoose();
    void Kill(int option);
    void Revive(int option);
    bool HasOddGroup();

    const TProblem& problem_;
    int primary_ = 0;                   // items that must be covered
    int uncovered_ = 0;                 // of them, still uncovered
    std::vector<char> alive_;
    std::vector<char> covered_;
    std::vector<int> count_;            // live options per item
    std::vector<int> killed_;           // options killed, -1 marks each choice
    std::vector<int> chosen_;
    std::vector<int> stamp_;            // for the odd-group walk
    std::vector<int> stack_;
    int walk_ = 0;
};

TSearch::TSearch(const TProblem& problem) : problem_(problem)
{
    primary_ = problem.CellCount() + (problem.PairsMandatory ? static_cast<int>(problem.Pairs.size()) : 0);
    alive_.assign(problem.Options.size(), 1);
    covered_.assign(static_cast<std::size_t>(problem.ItemCount()), 0);
    count_.resize(static_cast<std::size_t>(problem.ItemCount()));
    for (int item = 0; item < problem.ItemCount(); ++item)
        count_[static_cast<std::size_t>(item)] = problem.OptionCount(item);
    stamp_.assign(static_cast<std::size_t>(problem.CellCount()), 0);
    uncovered_ = primary_;
}

void TSearch::Kill(int option)
{
    alive_[static_cast<std::size_t>(option)] = 0;
    const TOption& o = problem_.Options[static_cast<std::size_t>(option)];
    --count_[static_cast<std::size_t>(o.Cell[0])];
    --count_[static_cast<std::size_t>(o.Cell[1])];
    --count_[static_cast<std::size_t>(problem_.CellCount() + o.Pair)];
}

void TSearch::Revive(int option)
{
    alive_[static_cast<std::size_t>(option)] = 1;
    const TOption& o = problem_.Options[static_cast<std::size_t>(option)];
    ++count_[static_cast<std::size_t>(o.Cell[0])];
    ++count_[static_cast<std::size_t>(o.Cell[1])];
    ++count_[static_cast<std::size_t>(problem_.CellCount() + o.Pair)];
}

void TSearch::Choose(int option)
{
    killed_.push_back(-1);
    chosen_.push_back(option);
    const TOption& o = problem_.Options[static_cast<std::size_t>(option)];
    for (const int item : {o.Cell[0], o.Cell[1], problem_.CellCount() + o.Pair}) {
        covered_[static_cast<std::size_t>(item)] = 1;
        if (item < primary_)
            --uncovered_;
        for (const int other : problem_.ItemOptions[static_cast<std::size_t>(item)])
            if (alive_[static_cast<std::size_t>(other)]) {
                Kill(other);
                killed_.push_back(other);
            }
    }
}

void TSearch::Unchoose()
{
    while (killed_.back() >= 0) {
        Revive(killed_.back());
        killed_.pop_back();
    }
    killed_.pop_back();
    const TOption& o = problem_.Options[static_cast<std::size_t>(chosen_.back())];
    chosen_.pop_back();
    for (const int item : {o.Cell[0], o.Cell[1], problem_.CellCount() + o.Pair}) {
        covered_[static_cast<std::size_t>(item)] = 0;
        if (item < primary_)
            ++uncovered_;
    }
}

bool TSearch::HasOddGroup()
{
    ++walk_;
    for (int start = 0; start < problem_.CellCount(); ++start) {
        if (covered_[static_cast<std::size_t>(start)] || stamp_[static_cast<std::size_t>(start)] == walk_)
            continue;
        int size = 0;
        stack_.clear();
        stack_.push_back(start);
        stamp_[static_cast<std::size_t>(start)] = walk_;
        while (!stack_.empty()) {
            const int cell = stack_.back();
            stack_.pop_back();
            ++size;
            for (const int option : problem_.ItemOptions[static_cast<std::size_t>(cell)]) {
                if (!alive_[static_cast<std::size_t>(option)])
                    continue;
                const TOption& o = problem_.Options[static_cast<std::size_t>(option)];
                const int next = o.Cell[0] == cell ? o.Cell[1] : o.Cell[0];
                if (stamp_[static_cast<std::size_t>(next)] != walk_) {
                    stamp_[static_cast<std::size_t>(next)] = walk_;
                    stack_.push_back(next);
                }
            }
        }
        if (size % 2 != 0)
            return true;
    }
    return false;
}

bool TSearch::Search()
{
    if (uncovered_ == 0)
        return true;
    int best = -1;
    int fewest = 0;
    for (int item = 0; item < primary_; ++item) {
        if (covered_[static_cast<std::size_t>(item)])
            continue;
        const int count = count_[static_cast<std::size_t>(item)];
        if (best < 0 || count < fewest) {
            best = item;
            fewest = count;
            if (count <= 1)
                break;
        }
    }
    if (fewest == 0)
        return false;
    if (fewest > 1 && HasOddGroup())
        return false;
    for (const int option : problem_.ItemOptions[static_cast<std::size_t>(best)]) {
        if (!alive_[static_cast<std::size_t>(option)])
            continue;
        Choose(option);
        if (Search())
            return true;
        Unchoose();
    }
    return false;
}

bool TSearch::Solve(std::vector<int>* solution, int banned, int forced)
{
    if (problem_.CellCount() % 2 != 0 || problem_.Pairs.size() * 2 < problem_.Cells.size())
        return false;
    if (banned >= 0 && alive_[static_cast<std::size_t>(banned)])
        Kill(banned);
    else
        banned = -1;
    bool found = false;
    if (forced < 0) {
        found = Search();
    } else if (alive_[static_cast<std::size_t>(forced)]) {
        Choose(forced);
        found = Search();
    }
    if (found && solution)
        *solution = chosen_;
    // Back to the untouched problem for the next call.
    while (!chosen_.empty())
        Unchoose();
    if (banned >= 0)
        Revive(banned);
    return found;
}

std::string CellText(const TProblem& problem, int item)
{
    const TCellAt cell = problem.Cells[static_cast<std::size_t>(item)];
    return "Die " + std::to_string(problem.CellNumbers[static_cast<std::size_t>(item)]) + " in Zeile " +
           std::to_string(cell.Row) + ", Spalte " + std::to_string(cell.Col);
}

THint DominoHint(const TProblem& problem, THintKind kind, THintReason reason, int option)
{
    THint hint;
    hint.Kind = kind;
    hint.Reason = reason;
    hint.HasDomino = true;
    hint.Domino = problem.PlacementOf(option);
    hint.High = problem.PairOf(option).A;
    hint.Low = problem.PairOf(option).B;
    return hint;
}

// The simplest reason the free cells cannot be covered, without the take-off.
THint DeadEndReason(const TPosition& position, const TProblem& problem)
{
    THint hint;
    hint.Kind = THintKind::DeadEnd;
    for (int cell = 0; cell < problem.CellCount(); ++cell)
        if (problem.OptionCount(cell) == 0) {
            hint.Reason = THintReason::CellBlocked;
            hint.Cell = problem.Cells[static_cast<std::size_t>(cell)];
            hint.Sentence = "Sackgasse: " + CellText(problem, cell) + " kann kein verfügbarer Stein mehr bedecken.";
            return hint;
        }
    if (problem.PairsMandatory)
        for (std::size_t pair = 0; pair < problem.Pairs.size(); ++pair)
            if (problem.OptionCount(problem.CellCount() + static_cast<int>(pair)) == 0) {
                hint.Reason = THintReason::PairNowhere;
                hint.High = problem.Pairs[pair].A;
                hint.Low = problem.Pairs[pair].B;
                hint.Sentence = "Sackgasse: Der Stein " + SpokenLabel(hint.High, hint.Low) + " passt nirgends mehr hin.";
                return hint;
            }
    // Groups of free cells joined by edges, whatever their numbers.
    std::vector<char> seen(problem.Cells.size(), 0);
    for (int start = 0; start < problem.CellCount(); ++start) {
        if (seen[static_cast<std::size_t>(start)])
            continue;
        std::vector<int> stack{start};
        seen[static_cast<std::size_t>(start)] = 1;
        int size = 0;
        while (!stack.empty()) {
            const TCellAt cell = problem.Cells[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            ++size;
            for (const TCellAt next : {TCellAt{cell.Col - 1, cell.Row}, TCellAt{cell.Col + 1, cell.Row},
                                       TCellAt{cell.Col, cell.Row - 1}, TCellAt{cell.Col, cell.Row + 1}}) {
                if (!position.IsPlayingCell(next))
                    continue;
                const int item = problem.ItemOfCell[static_cast<std::size_t>(position.CellIndex(next))];
                if (item >= 0 && !seen[static_cast<std::size_t>(item)]) {
                    seen[static_cast<std::size_t>(item)] = 1;
                    stack.push_back(item);
                }
            }
        }
        if (size % 2 != 0) {
            hint.Reason = THintReason::OddRegion;
            hint.Cell = problem.Cells[static_cast<std::size_t>(start)];
            hint.RegionSize = size;
            hint.Sentence = "Sackgasse: " + std::to_string(size) + " freie Felder sind eingeschlossen, eine ungerade Zahl.";
            return hint;
        }
    }
    hint.Reason = THintReason::NoCovering;
    hint.Sentence = "Sackgasse: Die freien Felder lassen sich mit den verfügbaren Steinen nicht mehr bedecken.";
    return hint;
}

// The dead end, and a laid domino whose removal opens the way again: the
// recent ones first, then the others in board order, each tried once.
THint DeadEndHint(const TPosition& position, const TProblem& problem, const THintContext& context)
{
    THint hint = DeadEndReason(position, problem);
    std::vector<int> order;
    std::vector<char> listed(position.Laid.size(), 0);
    for (const TCellAt anchor : context.RecentFirst)
        for (std::size_t i = 0; i < position.Laid.size(); ++i)
            if (!listed[i] && (position.Laid[i].Anchor == anchor || position.Laid[i].Partner == anchor)) {
                listed[i] = 1;
                order.push_back(static_cast<int>(i));
            }
    for (std::size_t i = 0; i < position.Laid.size(); ++i)
        if (!listed[i])
            order.push_back(static_cast<int>(i));
    for (const int index : order) {
        const TProblem lifted(position, index);
        if (!TSearch(lifted).Solve())
            continue;
        const TLaidDomino& domino = position.Laid[static_cast<std::size_t>(index)];
        hint.HasTakeOff = true;
        hint.TakeOff = {domino.Anchor, domino.Partner};
        hint.TakeOffLabel = SpokenLabel(domino.AnchorValue, domino.PartnerValue);
        hint.Sentence += " Nimm den Stein " + hint.TakeOffLabel + " wieder weg.";
        return hint;
    }
    hint.Sentence += " Nimm mehrere Steine wieder weg.";
    return hint;
}

// The completable position's hint: a domino every completion lays, or else
// one of some completion. solution is one completion already found.
THint MoveHint(const TProblem& problem, TSearch& search, const std::vector<int>& solution, const THintContext& context)
{
    if (problem.PairsMandatory)
        for (std::size_t pair = 0; pair < problem.Pairs.size(); ++pair) {
            const int item = problem.CellCount() + static_cast<int>(pair);
            if (problem.OptionCount(item) == 1) {
                THint hint = DominoHint(problem, THintKind::Must, THintReason::OnlyPlaceForPair,
                                        problem.ItemOptions[static_cast<std::size_t>(item)].front());
                hint.Sentence = "Stein " + SpokenLabel(hint.High, hint.Low) + " passt nur noch hier.";
                return hint;
            }
        }
    for (int cell = 0; cell < problem.CellCount(); ++cell)
        if (problem.OptionCount(cell) == 1) {
            THint hint = DominoHint(problem, THintKind::Must, THintReason::OnlyPartnerForCell,
                                    problem.ItemOptions[static_cast<std::size_t>(cell)].front());
            hint.Cell = problem.Cells[static_cast<std::size_t>(cell)];
            hint.Sentence = "Stein " + SpokenLabel(hint.High, hint.Low) + " liegt hier: " + CellText(problem, cell) +
                            " hat keinen anderen Partner mehr.";
            return hint;
        }

    // Only options of every completion found so far can be forced; each new
    // completion strikes out the ones it does without.
    std::vector<char> inAll(problem.Options.size(), 0);
    std::vector<char> inSome(problem.Options.size(), 0);
    for (const int option : solution)
        inAll[static_cast<std::size_t>(option)] = inSome[static_cast<std::size_t>(option)] = 1;
    std::vector<int> candidates = solution;
    std::sort(candidates.begin(), candidates.end());
    std::vector<int> other;
    for (const int option : candidates) {
        if (!inAll[static_cast<std::size_t>(option)])
            continue;
        if (!search.Solve(&other, option)) {
            THint hint = DominoHint(problem, THintKind::Must, THintReason::OthersDeadEnd, option);
            hint.Sentence = "Stein " + SpokenLabel(hint.High, hint.Low) + " liegt hier: Jede andere Wahl führt in eine Sackgasse.";
            return hint;
        }
        std::vector<char> inOther(problem.Options.size(), 0);
        for (const int used : other)
            inOther[static_cast<std::size_t>(used)] = inSome[static_cast<std::size_t>(used)] = 1;
        for (std::size_t o = 0; o < inAll.size(); ++o)
            inAll[o] = inAll[o] && inOther[o];
    }

    // Several ways on: the generated tiling where it still leads somewhere,
    // first among the completions already found, then by a search each.
    int chosen = -1;
    std::vector<int> hidden;
    for (const TPlacement& placement : context.Hidden) {
        const int option = problem.OptionOn(placement.Anchor, placement.Partner);
        if (option >= 0)
            hidden.push_back(option);
    }
    for (const int option : hidden)
        if (inSome[static_cast<std::size_t>(option)]) {
            chosen = option;
            break;
        }
    for (std::size_t i = 0; chosen < 0 && i < hidden.size(); ++i)
        if (search.Solve(nullptr, -1, hidden[i]))
            chosen = hidden[i];
    if (chosen < 0)
        chosen = candidates.front();
    THint hint = DominoHint(problem, THintKind::Possible, THintReason::OneOfSeveral, chosen);
    hint.Sentence = "Hier gibt es mehrere Möglichkeiten; Stein " + SpokenLabel(hint.High, hint.Low) + " passt hier.";
    return hint;
}

} // namespace

THint FindHint(const TPosition& position, const THintContext& context)
{
    const TProblem problem(position);
    if (problem.Cells.empty()) {
        THint hint;
        hint.Sentence = "Alle Steine liegen.";
        return hint;
    }
    TSearch search(problem);
    std::vector<int> solution;
    if (!search.Solve(&solution))
        return DeadEndHint(position, problem, context);
    return MoveHint(problem, search, solution, context);
}

bool IsCompletable(const TPosition& position)
{
    const TProblem problem(position);
    return TSearch(problem).Solve();
}

std::vector<TPlacement> TilingOf(const TBoard& board, std::int32_t cols, std::int32_t rows)
{
    std::vector<TPlacement> tiling;
    for (std::int32_t c = 1; c <= cols && static_cast<std::size_t>(c) < board.size(); ++c)
        for (std::int32_t r = 1; r <= rows && static_cast<std::size_t>(r) < board[static_cast<std::size_t>(c)].size(); ++r) {
            const TCell& cell = board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            if (cell.DominoNo > 0 && (cell.Dir == 'H' || cell.Dir == 'V'))
                tiling.push_back({{c, r}, PartnerOfAnchor({c, r}, cell.Dir)});
        }
    return tiling;
}

void LayDomino(TPosition& position, TPlacement placement)
{
    TLaidDomino domino;
    domino.Anchor = AnchorOfPair(placement.Anchor, placement.Partner);
    domino.Partner = domino.Anchor == placement.Anchor ? placement.Partner : placement.Anchor;
    domino.Dir = domino.Anchor.Row == domino.Partner.Row ? 'H' : 'V';
    domino.AnchorValue = position.Number(domino.Anchor);
    domino.PartnerValue = position.Number(domino.Partner);
    domino.Label = DominoLabel(domino.AnchorValue, domino.PartnerValue);
    const auto listed = std::find(position.Available.begin(), position.Available.end(),
                                  PairKey(domino.AnchorValue, domino.PartnerValue));
    if (listed != position.Available.end())
        position.Available.erase(listed);
    // Column by column, top to bottom, by anchor; the cover indices follow.
    const auto before = [](const TLaidDomino& x, const TLaidDomino& y) {
        return x.Anchor.Col < y.Anchor.Col || (x.Anchor.Col == y.Anchor.Col && x.Anchor.Row < y.Anchor.Row);
    };
    position.Laid.insert(std::upper_bound(position.Laid.begin(), position.Laid.end(), domino, before), domino);
    std::fill(position.Cover.begin(), position.Cover.end(), -1);
    for (std::size_t i = 0; i < position.Laid.size(); ++i)
        for (const TCellAt cell : {position.Laid[i].Anchor, position.Laid[i].Partner})
            position.Cover[static_cast<std::size_t>(position.CellIndex(cell))] = static_cast<int>(i);
}
