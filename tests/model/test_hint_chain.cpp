// The chain behind a hint from the deepest assumption, judged by a plain
// replay of its own: the assumed domino and every inner one still fit where
// they are assumed, every domino the chain lays is forced where it lies (its
// cell or its pair has that one place left), and every cell or domino the
// chain says is left with no place has none. Over whole "Extrem" games
// played by hints alone, each hinted domino in the one covering the plain
// search finds.

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <set>
#include <vector>

#include "AllCompletions.h"
#include "ModelSupport.h"
#include "PlayedPositions.h"
#include "model/Hint.h"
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

// A domino laid by the chain is forced where it lies: one of its cells, or
// its pair, has that one place left.
bool Forced(const TPlainBoard& board, TPlacement p)
{
    for (const TCellAt cell : {p.Anchor, p.Partner})
        if (board.PlacesOfCell(cell).size() == 1)
            return true;
    const auto [a, b] = board.PairOf(p.Anchor, p.Partner);
    return board.PlacesOfPair({a, b}).size() == 1;
}

bool LeftEmpty(const TPlainBoard& board, const TLink& link)
{
    if (link.IsPair)
        return board.PairsLeft.count({link.Pair.A, link.Pair.B}) != 0 && board.PlacesOfPair(link.Pair).empty();
    return !board.Covered[std::size_t(board.Index(link.Cell))] && board.PlacesOfCell(link.Cell).empty();
}

// Replays the chain; the first fault found, or an empty string.
QString Judge(const TPosition& position, const THint& hint)
{
    const std::vector<TLink>& chain = hint.Chain;
    if (chain.empty() || chain.front().Kind != TLinkKind::Assume || !(chain.front().Placement == hint.Step.Assumed))
        return QStringLiteral("the chain does not start with the assumed domino");
    if (chain.back().Kind != TLinkKind::LeftEmpty || chain.back().Inner)
        return QStringLiteral("the chain does not end with what the assumption leaves with no place");
    std::vector<TPlainBoard> boards{PlainOf(position)};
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
                ++inner;
                boards.push_back(board);
            }
            boards.back().Lay(link.Placement);
            break;
        case TLinkKind::Lay:
            if (!board.Fits(link.Placement.Anchor, link.Placement.Partner) || !Forced(board, link.Placement))
                return at + QStringLiteral("a domino laid that is not forced");
            board.Lay(link.Placement);
            break;
        case TLinkKind::RuleOut:
            if (link.Placements.empty())
                return at + QStringLiteral("nothing ruled out");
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
            break;
        case TLinkKind::InnerGone:
            if (boards.size() < 2)
                return at + QStringLiteral("an inner conclusion with no inner assumption");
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

} // namespace

class HintChainTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGames_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"10x9:993885831664376484528962221793173283549859841197775662379653541158424427928667415765211339",
                                 "10x9:821289833442393177566765722218979253388544371166752999599445788174116878442531963366156542",
                                 "10x9:983612265371465863924544442367926596799838879173553413755871614772946179811953684221385228"})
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
};

QTEST_GUILESS_MAIN(HintChainTest)
#include "test_hint_chain.moc"
