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
    // removedLaid: the index into position.Laid of a domino to lift first, or -1;
    // countMarks: no domino across one of the player's edge marks.
    TProblem(const TPosition& position, int removedLaid = -1, bool countMarks = false);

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

TProblem::TProblem(const TPosition& position, int removedLaid, bool countMarks)
    : Cols(position.Cols), Rows(position.Rows)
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
            if (b < 0 || (countMarks && position.EdgeMarks.Has(cell, partner)))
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
    // The completions, counted up to limit; the first one's options land in
    // first when given.
    int Count(int limit, std::vector<int>* first = nullptr);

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
    int want_ = 1;                      // completions to find before the search stops
    int found_ = 0;
    std::vector<int>* first_ = nullptr; // where the first completion goes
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
    if (uncovered_ == 0) {
        if (found_++ == 0 && first_)
            *first_ = chosen_;
        return found_ >= want_;
    }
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
    want_ = 1;
    found_ = 0;
    first_ = solution;
    bool found = false;
    if (forced < 0) {
        found = Search();
    } else if (alive_[static_cast<std::size_t>(forced)]) {
        Choose(forced);
        found = Search();
    }
    first_ = nullptr;
    // Back to the untouched problem for the next call.
    while (!chosen_.empty())
        Unchoose();
    if (banned >= 0)
        Revive(banned);
    return found;
}

int TSearch::Count(int limit, std::vector<int>* first)
{
    if (problem_.CellCount() % 2 != 0 || problem_.Pairs.size() * 2 < problem_.Cells.size())
        return 0;
    want_ = limit;
    found_ = 0;
    first_ = first;
    Search();
    first_ = nullptr;
    while (!chosen_.empty())
        Unchoose();
    return found_;
}

// The groups of free cells joined by edges, whatever their numbers: an odd
// one can never be covered. A cell of the first odd group, and its size.
bool OddGroup(const TPosition& position, const TProblem& problem, TCellAt& cell, int& size)
{
    std::vector<char> seen(problem.Cells.size(), 0);
    for (int start = 0; start < problem.CellCount(); ++start) {
        if (seen[static_cast<std::size_t>(start)])
            continue;
        std::vector<int> stack{start};
        seen[static_cast<std::size_t>(start)] = 1;
        size = 0;
        while (!stack.empty()) {
            const TCellAt at = problem.Cells[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            ++size;
            for (const TCellAt next : {TCellAt{at.Col - 1, at.Row}, TCellAt{at.Col + 1, at.Row},
                                       TCellAt{at.Col, at.Row - 1}, TCellAt{at.Col, at.Row + 1}}) {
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
            cell = problem.Cells[static_cast<std::size_t>(start)];
            return true;
        }
    }
    return false;
}

} // namespace

struct TCompletions::TData {
    TData(const TPosition& position, bool countMarks) : Problem(position, -1, countMarks), Search(Problem) {}
    TProblem Problem;
    TSearch Search;
};

TCompletions::TCompletions(const TPosition& position, bool countMarks)
    : data_(std::make_unique<TData>(position, countMarks))
{
    std::vector<int> first;
    count_ = data_->Search.Count(1, &first);
    for (const int option : first)
        first_.push_back(data_->Problem.PlacementOf(option));
    std::sort(first_.begin(), first_.end(), [](const TPlacement& x, const TPlacement& y) {
        return x.Anchor.Row < y.Anchor.Row || (x.Anchor.Row == y.Anchor.Row && x.Anchor.Col < y.Anchor.Col);
    });
}

TCompletions::~TCompletions() = default;

bool TCompletions::Several()
{
    if (count_ == 1)
        count_ = data_->Search.Count(2);
    return count_ > 1;
}

bool TCompletions::Without(TPlacement placement)
{
    const int option = data_->Problem.OptionOn(placement.Anchor, placement.Partner);
    if (count_ == 0 || option < 0)
        return count_ > 0;
    if (std::find(first_.begin(), first_.end(), data_->Problem.PlacementOf(option)) == first_.end())
        return true;
    return data_->Search.Solve(nullptr, option);
}

bool TCompletions::With(TPlacement placement)
{
    const int option = data_->Problem.OptionOn(placement.Anchor, placement.Partner);
    if (count_ == 0 || option < 0)
        return false;
    if (std::find(first_.begin(), first_.end(), data_->Problem.PlacementOf(option)) != first_.end())
        return true;
    return data_->Search.Solve(nullptr, -1, option);
}

TDeadEnd FindDeadEnd(const TPosition& position, const std::vector<TCellAt>& recentFirst)
{
    const TProblem problem(position);
    TDeadEnd dead;
    dead.Reason = TDeadEndReason::NoCovering;
    bool found = false;
    for (int cell = 0; cell < problem.CellCount() && !found; ++cell)
        if (problem.OptionCount(cell) == 0) {
            dead.Reason = TDeadEndReason::CellBlocked;
            dead.Cell = problem.Cells[static_cast<std::size_t>(cell)];
            found = true;
        }
    if (problem.PairsMandatory)
        for (std::size_t pair = 0; pair < problem.Pairs.size() && !found; ++pair)
            if (problem.OptionCount(problem.CellCount() + static_cast<int>(pair)) == 0) {
                dead.Reason = TDeadEndReason::PairNowhere;
                dead.Pair = problem.Pairs[pair];
                found = true;
            }
    if (!found && OddGroup(position, problem, dead.Cell, dead.RegionSize))
        dead.Reason = TDeadEndReason::OddRegion;

    // A laid domino whose removal opens the way again: the recent ones
    // first, then the others in board order, each tried once.
    std::vector<int> order;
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
        const TProblem lifted(position, index);
        if (!TSearch(lifted).Solve())
            continue;
        const TLaidDomino& domino = position.Laid[static_cast<std::size_t>(index)];
        dead.HasTakeOff = true;
        dead.TakeOff = {domino.Anchor, domino.Partner};
        dead.TakeOffPair = {domino.High(), domino.Low()};
        break;
    }
    return dead;
}

bool IsCompletable(const TPosition& position, bool countMarks)
{
    const TProblem problem(position, -1, countMarks);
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
