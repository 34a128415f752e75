// The chain behind a hint from the deepest assumption, judged by a plain
// replay of its own: the assumed domino and every inner one still fit where
// they are assumed, every domino the chain lays has the one place left its
// reason names (its cell's or its pair's), every placement it rules out goes
// by the rule it names, checked on the board as it stands, and every cell or
// domino the chain says is left with no place has none. Over whole "Extrem"
// games played by hints alone, each hinted domino in the one covering the
// plain search finds; and the chains short: no link in them that the
// replay holds without.

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <set>
#include <vector>

#include "AllCompletions.h"
#include "ModelSupport.h"
#include "PlayedPositions.h"
#include "model/Hint.h"
#include "model/Candidates.h"
#include "model/HintChain.h"
#include "ui/text/HintText.h"

namespace {

// The board as the chain's reader sees it: free cells, pairs still to lay,
// placements gone. Nothing of the product's candidate model.
struct TPlainBoard {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::vector<std::int32_t> Numbers;
    std::vector<bool> Covered;
    std::set<std::pair<int, int>> PairsLeft;
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> Gone;

    int Index(TCellAt cell) const { return (cell.Row - 1) * Cols + cell.Col - 1; }
    bool Inside(TCellAt cell) const { return cell.Col >= 1 && cell.Row >= 1 && cell.Col <= Cols && cell.Row <= Rows; }
    std::pair<int, int> PairOf(TCellAt a, TCellAt b) const
    {
        const int x = Numbers[std::size_t(Index(a))];
        const int y = Numbers[std::size_t(Index(b))];
        return {std::max(x, y), std::min(x, y)};
    }
    static std::pair<std::pair<int, int>, std::pair<int, int>> Key(TCellAt a, TCellAt b)
    {
        std::pair<int, int> x{a.Row, a.Col};
        std::pair<int, int> y{b.Row, b.Col};
        return {std::min(x, y), std::max(x, y)};
    }
    bool Fits(TCellAt a, TCellAt b) const
    {
        return Inside(a) && Inside(b) && !Covered[std::size_t(Index(a))] && !Covered[std::size_t(Index(b))] &&
               PairsLeft.count(PairOf(a, b)) != 0 && Gone.count(Key(a, b)) == 0;
    }
    std::vector<TPlacement> PlacesOfCell(TCellAt cell) const
    {
        std::vector<TPlacement> places;
        for (const TCellAt other : {TCellAt{cell.Col + 1, cell.Row}, TCellAt{cell.Col - 1, cell.Row},
                                    TCellAt{cell.Col, cell.Row + 1}, TCellAt{cell.Col, cell.Row - 1}})
            if (Fits(cell, other))
                places.push_back({cell, other});
        return places;
    }
    std::vector<TPlacement> PlacesOfPair(TDomino pair) const
    {
        std::vector<TPlacement> places;
        for (int r = 1; r <= Rows; ++r)
            for (int c = 1; c <= Cols; ++c)
                for (const TCellAt other : {TCellAt{c + 1, r}, TCellAt{c, r + 1}})
                    if (Fits({c, r}, other) && PairOf({c, r}, other) == std::pair<int, int>{pair.A, pair.B})
                        places.push_back({{c, r}, other});
        return places;
    }
    void Lay(TPlacement p)
    {
        PairsLeft.erase(PairOf(p.Anchor, p.Partner));
        Covered[std::size_t(Index(p.Anchor))] = true;
        Covered[std::size_t(Index(p.Partner))] = true;
    }
};

TPlainBoard PlainOf(const TPosition& position)
{
    TPlainBoard board;
    board.Cols = position.Cols;
    board.Rows = position.Rows;
    board.Numbers = position.Numbers;
    for (int r = 1; r <= position.Rows; ++r)
        for (int c = 1; c <= position.Cols; ++c)
            board.Covered.push_back(position.IsCovered({c, r}));
    for (const TDomino& pair : position.Available)
        board.PairsLeft.insert({std::max(pair.A, pair.B), std::min(pair.A, pair.B)});
    for (const auto& [a, b] : position.EdgeMarks.All())
        board.Gone.insert(TPlainBoard::Key(a, b));
    return board;
}

bool Covers(TPlacement p, TCellAt cell) { return p.Anchor == cell || p.Partner == cell; }

bool Same(TPlacement p, TPlacement q) { return TPlainBoard::Key(p.Anchor, p.Partner) == TPlainBoard::Key(q.Anchor, q.Partner); }

bool PairsMustAllBeLaid(const TPlainBoard& board)
{
    const auto free = std::count(board.Covered.begin(), board.Covered.end(), false);
    return 2 * board.PairsLeft.size() == std::size_t(free);
}

// A domino laid by the chain has the one place left its reason names: the
// cell's, or the domino's.
bool Forced(const TPlainBoard& board, const TLink& link)
{
    if (link.Rule == TRule::CellSingle) {
        const std::vector<TPlacement> places = board.PlacesOfCell(link.Cell);
        return places.size() == 1 && Same(places.front(), link.Placement);
    }
    if (link.Rule == TRule::PairSingle) {
        const std::vector<TPlacement> places = board.PlacesOfPair(link.Pair);
        return PairsMustAllBeLaid(board) && board.PairOf(link.Placement.Anchor, link.Placement.Partner) ==
                                                std::pair<int, int>{link.Pair.A, link.Pair.B} &&
               places.size() == 1 && Same(places.front(), link.Placement);
    }
    return false;
}

// The free cells joined to cell by places that still fit.
std::set<std::pair<int, int>> GroupOf(const TPlainBoard& board, TCellAt cell)
{
    std::set<std::pair<int, int>> group{{cell.Col, cell.Row}};
    std::vector<TCellAt> open{cell};
    while (!open.empty()) {
        const TCellAt at = open.back();
        open.pop_back();
        for (const TPlacement& p : board.PlacesOfCell(at)) {
            const TCellAt other = p.Anchor == at ? p.Partner : p.Anchor;
            if (group.insert({other.Col, other.Row}).second)
                open.push_back(other);
        }
    }
    return group;
}

// Each placement the link rules out goes by the reason it names, checked on
// the board as it stands before the link.
bool RuledOut(const TPlainBoard& board, const TLink& link)
{
    for (const TPlacement& p : link.Placements)
        if (!board.Fits(p.Anchor, p.Partner))
            return false;
    const auto pairOf = [&board](TPlacement p) { return board.PairOf(p.Anchor, p.Partner); };
    switch (link.Rule) {
    case TRule::PairCoversCell: {
        const std::vector<TPlacement> places = board.PlacesOfPair(link.Pair);
        if (!PairsMustAllBeLaid(board) || places.empty())
            return false;
        for (const TPlacement& p : places)
            if (!Covers(p, link.Cell))
                return false;
        for (const TPlacement& p : link.Placements)
            if (!Covers(p, link.Cell) || pairOf(p) == std::pair<int, int>{link.Pair.A, link.Pair.B})
                return false;
        return true;
    }
    case TRule::CellUsesPair: {
        const std::vector<TPlacement> places = board.PlacesOfCell(link.Cell);
        if (places.empty())
            return false;
        for (const TPlacement& p : places)
            if (pairOf(p) != std::pair<int, int>{link.Pair.A, link.Pair.B})
                return false;
        for (const TPlacement& p : link.Placements)
            if (Covers(p, link.Cell) || pairOf(p) != std::pair<int, int>{link.Pair.A, link.Pair.B})
                return false;
        return true;
    }
    case TRule::Parity: {
        // Laid, the domino leaves the group named a whole group of an odd
        // number of cells with partners only among themselves.
        if (link.Placements.size() != 1 || link.About.empty() || link.About.size() % 2 == 0)
            return false;
        TPlainBoard laid = board;
        laid.Lay(link.Placements.front());
        std::set<std::pair<int, int>> named;
        for (const TCellAt cell : link.About) {
            if (!laid.Inside(cell) || laid.Covered[std::size_t(laid.Index(cell))])
                return false;
            named.insert({cell.Col, cell.Row});
        }
        return GroupOf(laid, link.About.front()) == named;
    }
    case TRule::Set: {
        // Cells apart whose places use only as many dominoes as there are
        // cells: those dominoes lie nowhere else.
        if (link.About.size() < 2 || link.About.size() != link.Pairs.size())
            return false;
        std::set<std::pair<int, int>> used;
        for (std::size_t i = 0; i < link.About.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                if (AreNeighbours(link.About[i], link.About[j]) || link.About[i] == link.About[j])
                    return false;
            const std::vector<TPlacement> places = board.PlacesOfCell(link.About[i]);
            if (places.empty())
                return false;
            for (const TPlacement& p : places)
                used.insert(pairOf(p));
        }
        std::set<std::pair<int, int>> named;
        for (const TDomino& pair : link.Pairs)
            named.insert({pair.A, pair.B});
        if (used != named || named.size() != link.About.size())
            return false;
        for (const TPlacement& p : link.Placements) {
            if (named.count(pairOf(p)) == 0)
                return false;
            for (const TCellAt cell : link.About)
                if (Covers(p, cell))
                    return false;
        }
        return true;
    }
    default:
        return false;
    }
}

bool LeftEmpty(const TPlainBoard& board, const TLink& link)
{
    if (link.IsPair)
        return PairsMustAllBeLaid(board) && board.PairsLeft.count({link.Pair.A, link.Pair.B}) != 0 &&
               board.PlacesOfPair(link.Pair).empty();
    return !board.Covered[std::size_t(board.Index(link.Cell))] && board.PlacesOfCell(link.Cell).empty();
}

// Replays a chain on the position; the first fault found, or an empty string.
QString JudgeChain(const TPosition& position, const std::vector<TLink>& chain)
{
    if (chain.empty() || chain.front().Kind != TLinkKind::Assume)
        return QStringLiteral("the chain does not start with the assumed domino");
    if (chain.back().Kind != TLinkKind::LeftEmpty || chain.back().Inner)
        return QStringLiteral("the chain does not end with what the assumption leaves with no place");
    std::vector<TPlainBoard> boards{PlainOf(position)};
    TPlacement innerAssumed;
    int inner = 0;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const TLink& link = chain[i];
        const QString at = QStringLiteral("link %1: ").arg(i + 1);
        TPlainBoard& board = boards.back();
        switch (link.Kind) {
        case TLinkKind::Assume:
        case TLinkKind::InnerAssume:
            if ((link.Kind == TLinkKind::Assume) != (i == 0))
                return at + QStringLiteral("an assumption out of place");
            if (!board.Fits(link.Placement.Anchor, link.Placement.Partner))
                return at + QStringLiteral("the assumed domino does not fit");
            if (link.Kind == TLinkKind::InnerAssume) {
                if (boards.size() > 1)
                    return at + QStringLiteral("an inner assumption inside another");
                ++inner;
                innerAssumed = link.Placement;
                boards.push_back(board);
            }
            boards.back().Lay(link.Placement);
            break;
        case TLinkKind::Lay:
            if (!board.Fits(link.Placement.Anchor, link.Placement.Partner) || !Forced(board, link))
                return at + QStringLiteral("a domino laid that is not forced as said");
            board.Lay(link.Placement);
            break;
        case TLinkKind::RuleOut:
            if (link.Placements.empty() || !RuledOut(board, link))
                return at + QStringLiteral("placements ruled out by a reason that does not hold");
            for (const TPlacement& p : link.Placements)
                board.Gone.insert(TPlainBoard::Key(p.Anchor, p.Partner));
            break;
        case TLinkKind::LeftEmpty:
            if (!LeftEmpty(board, link))
                return at + QStringLiteral("what is said to be left with no place has one");
            if (link.Inner != (boards.size() > 1))
                return at + QStringLiteral("a wall in the wrong trial");
            if (link.Inner && (i + 1 >= chain.size() || chain[i + 1].Kind != TLinkKind::InnerGone))
                return at + QStringLiteral("an inner wall not followed by its conclusion");
            if (!link.Inner && i + 1 != chain.size())
                return at + QStringLiteral("links after the wall");
            break;
        case TLinkKind::InnerGone:
            if (boards.size() < 2 || chain[i - 1].Kind != TLinkKind::LeftEmpty || !Same(link.Placement, innerAssumed))
                return at + QStringLiteral("an inner conclusion with no inner wall");
            boards.pop_back();
            boards.back().Gone.insert(TPlainBoard::Key(link.Placement.Anchor, link.Placement.Partner));
            break;
        }
    }
    if (boards.size() != 1)
        return QStringLiteral("an inner assumption left open");
    if (inner == 0)
        return QStringLiteral("no inner assumption");
    return {};
}

QString Judge(const TPosition& position, const THint& hint)
{
    if (hint.Chain.empty() || !(hint.Chain.front().Placement == hint.Step.Assumed))
        return QStringLiteral("the chain does not start with the assumed domino");
    return JudgeChain(position, hint.Chain);
}

// Each link of the chain (an inner assumption with all of its own) is
// needed: without it, the replay finds a fault.
QString EveryLinkNeeded(const TPosition& position, const std::vector<TLink>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i) {
        std::size_t last = i;
        if (chain[i].Kind == TLinkKind::InnerAssume)
            while (last < chain.size() && chain[last].Kind != TLinkKind::InnerGone)
                ++last;
        else if (chain[i].Kind != TLinkKind::Lay && chain[i].Kind != TLinkKind::RuleOut)
            continue;
        std::vector<TLink> without(chain.begin(), chain.begin() + std::ptrdiff_t(i));
        without.insert(without.end(), chain.begin() + std::ptrdiff_t(last) + 1, chain.end());
        if (JudgeChain(position, without).isEmpty())
            return QStringLiteral("link %1 is not needed").arg(i + 1);
    }
    return {};
}

// The positions of a game played by hints alone where the hint comes from
// the deepest assumption.
std::vector<TPosition> DeepPositions(const QString& code)
{
    std::vector<TPosition> deep;
    TPosition position = PositionOfCode(code);
    for (int steps = 0; steps < 400; ++steps) {
        const THint hint = FindHint(position);
        if (hint.Kind == THintKind::Lay)
            LayDomino(position, hint.Domino);
        else if (hint.Kind == THintKind::Marks) {
            if (hint.Rule == TRule::DeepAssumption)
                deep.push_back(position);
            for (const TPlacement& mark : hint.ProposedMarks)
                position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
        } else
            break;
    }
    return deep;
}

const char* const GameCodes[] = {
    "10x9:993885831664376484528962221793173283549859841197775662379653541158424427928667415765211339",
    "10x9:821289833442393177566765722218979253388544371166752999599445788174116878442531963366156542",
    "10x9:983612265371465863924544442367926596799838879173553413755871614772946179811953684221385228",
};

} // namespace

class HintChainTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGames_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : GameCodes)
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    // Every hint from the deepest assumption carries a chain that the plain
    // replay accepts, and proposes the assumed domino alone, which lies in
    // no covering; the game ends by hints alone.
    void wholeGames()
    {
        QFETCH(QString, code);
        TPosition position = PositionOfCode(code);
        const std::vector<TCompletion> coverings = AllCompletions(position, false);
        QCOMPARE(coverings.size(), std::size_t(1));
        const TCompletion& covering = coverings.front();
        int deep = 0;
        std::size_t longest = 0;
        qint64 slowest = 0;
        for (int steps = 0;; ++steps) {
            QVERIFY(steps < 400);
            QElapsedTimer took;
            took.start();
            const THint hint = FindHint(position);
            slowest = std::max(slowest, took.elapsed());
            if (hint.Kind == THintKind::Solved)
                break;
            QVERIFY(hint.Kind == THintKind::Lay || hint.Kind == THintKind::Marks);
            if (hint.Kind == THintKind::Lay) {
                QVERIFY(Contains(covering, hint.Domino));
                LayDomino(position, hint.Domino);
                continue;
            }
            for (const TPlacement& mark : hint.ProposedMarks)
                QVERIFY(!Contains(covering, mark));
            QCOMPARE(hint.Chain.empty(), hint.Rule != TRule::DeepAssumption);
            if (hint.Rule == TRule::DeepAssumption) {
                ++deep;
                const QString fault = Judge(position, hint);
                QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + HintSentence(position, hint)));
                QCOMPARE(hint.ProposedMarks, std::vector<TPlacement>{hint.Step.Assumed});
                longest = std::max(longest, hint.Chain.size());
                if (qEnvironmentVariableIsSet("CHAIN_DUMP"))
                    qInfo("%s", qPrintable(HintSentence(position, hint)));
            }
            for (const TPlacement& mark : hint.ProposedMarks)
                position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
        }
        QCOMPARE(position.FreeCells(), 0);
        QVERIFY(deep > 0);
        qInfo("%d hints from the deepest assumption, the longest chain %zu links; the slowest hint %lld ms", deep, longest,
              slowest);
    }

    void shortChains_data() { wholeGames_data(); }
    // The chain told is cut from the trials' whole record: walked back from
    // the wall it is no longer, with the links it holds without dropped no
    // longer again; and of what is left, every link is needed, by the plain
    // replay's judgement: without it (an inner assumption with all its own)
    // the replay finds a fault. Every candidate of each position that has a
    // chain is looked at.
    void shortChains()
    {
        QFETCH(QString, code);
        const std::vector<TPosition> deep = DeepPositions(code);
        QVERIFY(!deep.empty());
        int chains = 0;
        for (const TPosition& position : deep) {
            const TCandidateGrid grid(position);
            const TCandidates state(grid, position, true);
            const std::vector<TCompletion> coverings = AllCompletions(position, true);
            QCOMPARE(coverings.size(), std::size_t(1));
            for (const TPlacement& assumed : state.Candidates()) {
                const std::vector<TLink> whole = ChainOf(state, assumed, TChainCut::Whole);
                const std::vector<TLink> sliced = ChainOf(state, assumed, TChainCut::Sliced);
                const std::vector<TLink> pruned = ChainOf(state, assumed, TChainCut::Pruned);
                QCOMPARE(whole.empty(), pruned.empty());
                QCOMPARE(sliced.empty(), pruned.empty());
                if (pruned.empty())
                    continue;
                // A domino a chain rules out lies in no covering.
                QVERIFY(!Contains(coverings.front(), assumed));
                for (const std::vector<TLink>* chain : {&whole, &sliced, &pruned}) {
                    const QString fault = JudgeChain(position, *chain);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                }
                QVERIFY2(pruned.size() <= sliced.size() && sliced.size() <= whole.size(),
                         qPrintable(QStringLiteral("%1 / %2 / %3").arg(pruned.size()).arg(sliced.size()).arg(whole.size())));
                const QString needless = EveryLinkNeeded(position, pruned);
                QVERIFY2(needless.isEmpty(), qPrintable(needless));
                if (++chains >= 12)
                    break;
            }
        }
        QVERIFY(chains > 0);
    }
};

QTEST_GUILESS_MAIN(HintChainTest)
#include "test_hint_chain.moc"
