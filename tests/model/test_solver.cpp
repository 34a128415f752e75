// The hint's search: against every completion a plain search counts on small
// played boards, and one small fixed board for each dead end and its sentence.
// (The hint's other kinds, with the player's marks, are judged in test_hint.)

#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "PlayedPositions.h"
#include "model/Hint.h"
#include "model/Solver.h"
#include "ui/text/HintText.h"

using support::Shape;

// Holds the solver and the hint to answers reached by slower, simpler means. PlayedGame builds a
// reproducible position from a seed, AllCompletions lists its completions, and agreesWithCount
// compares FindHint, IsCompletable and TCompletions with that list; SimplestReason and Lifted
// supply the expected dead end and take-off. The rules table then pins down exact sentences and
// outlines on hand-made boards, and the last two tests cover odd inputs and the generated tiling
// itself. The metatype declarations let the two enums travel as data columns from rules_data to
// rules.
Q_DECLARE_METATYPE(THintKind)
Q_DECLARE_METATYPE(TDeadEndReason)

namespace {

// True when no free neighbour makes an available pair with the cell, so also when it has no free
// neighbour at all. In 12 over 34 with only 2 - 1 and 3 - 1 available, the 4 meets 3 and 2, finds
// neither pair and is blocked.
bool Blocked(const TPosition& position, TCellAt cell)
{
    // The neighbours are not checked against the board's edges, so Free is also asked about column
    // or row 0 and one past the last; it must answer false there.
    for (const TCellAt other : {TCellAt{cell.Col - 1, cell.Row}, TCellAt{cell.Col + 1, cell.Row},
                                TCellAt{cell.Col, cell.Row - 1}, TCellAt{cell.Col, cell.Row + 1}})
        if (Free(position, other) && position.IsAvailable(position.Number(cell), position.Number(other)))
            return false;
    return true;
}

// The size of the group of free cells, joined by edges, that cell lies in.
int GroupSize(const TPosition& position, TCellAt cell)
{
    // A flood fill: insert reports true only the first time an index goes in, so a cell enters the
    // open list once and the loop ends.
    std::set<int> seen{position.CellIndex(cell)};
    std::vector<TCellAt> open{cell};
    while (!open.empty()) {
        const TCellAt at = open.back();
        open.pop_back();
        for (const TCellAt other : {TCellAt{at.Col - 1, at.Row}, TCellAt{at.Col + 1, at.Row},
                                    TCellAt{at.Col, at.Row - 1}, TCellAt{at.Col, at.Row + 1}})
            if (Free(position, other) && seen.insert(position.CellIndex(other)).second)
                open.push_back(other);
    }
    return int(seen.size());
}

// The simplest reason a dead end has, by the order the hint names them.
TDeadEndReason SimplestReason(const TPosition& position)
{
    // Meant for positions already known to have no completion. The checks run from simplest to
    // hardest and the first that applies wins, so their order must match the hint's.
    std::vector<TCellAt> free;
    for (int r = 1; r <= position.Rows; ++r)
        for (int c = 1; c <= position.Cols; ++c)
            if (Free(position, {c, r}))
                free.push_back({c, r});
    if (std::any_of(free.begin(), free.end(), [&](TCellAt cell) { return Blocked(position, cell); }))
        return TDeadEndReason::CellBlocked;
    for (const TDomino& pair : position.Available) {
        bool fits = false;
        // Looking right and down is enough, as two neighbours are met from the left or upper one.
        // The larger number is compared with A and the smaller with B, so 1 beside 2 and 2 beside
        // 1 both fit the pair 2 - 1.
        for (const TCellAt cell : free)
            for (const TCellAt other : {TCellAt{cell.Col + 1, cell.Row}, TCellAt{cell.Col, cell.Row + 1}})
                fits = fits || (Free(position, other) && std::max(position.Number(cell), position.Number(other)) == pair.A &&
                                std::min(position.Number(cell), position.Number(other)) == pair.B);
        if (!fits)
            return TDeadEndReason::PairNowhere;
    }
    // A domino takes two joined cells, so a group of odd size can never be filled, whichever pairs
    // are left.
    if (std::any_of(free.begin(), free.end(), [&](TCellAt cell) { return GroupSize(position, cell) % 2 != 0; }))
        return TDeadEndReason::OddRegion;
    // Not proven here, only what remains once the other three reasons are ruled out; a completable
    // position could end up here too.
    return TDeadEndReason::NoCovering;
}

// The position with its laid domino number index taken back off the board.
TPosition Lifted(const TPosition& position, std::size_t index)
{
    TPosition lifted = position;
    // A copy, because the erase below removes the element and its numbers are still needed for
    // Available.
    const TLaidDomino domino = lifted.Laid[index];
    lifted.Laid.erase(lifted.Laid.begin() + std::ptrdiff_t(index));
    // Cover holds indexes into Laid, or -1 for a free cell, so it must follow the erase. Lifting
    // index 1 of three turns 1 into -1 and 2 into 1, and leaves 0 and -1 alone. The cast to int
    // matters: compared with an unsigned index, -1 would count as huge and be lowered to -2.
    for (int& cover : lifted.Cover)
        cover = cover == int(index) ? -1 : cover > int(index) ? cover - 1 : cover;
    // Larger number first, the form in which SimplestReason and the hint's pairs are compared.
    lifted.Available.push_back({domino.High(), domino.Low()});
    return lifted;
}

// A new game of the size, played on by a random part of its tiling and, in
// some positions, by wrong dominoes of available pairs on free neighbours.
TPlayedPosition PlayedGame(int rows, std::uint32_t seed)
{
    TPlayedPosition game = NewGame(rows, seed);
    // The seed fixes the deal and the draws alike, so a seed named in a failure brings back the
    // same position.
    std::mt19937 draw(seed);
    PlayPartOfTiling(game, draw, draw() % 100);
    // Up to three wrong dominoes, fewer once nothing fits any more. They are what makes dead ends
    // likely, since the part of the tiling alone can always be completed.
    for (unsigned wrong = draw() % 4; wrong > 0; --wrong)
        if (!PlayAnyFit(game, draw))
            break;
    return game;
}

} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data is not a test but
// fills the table for the slot of the same name without the ending.
class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void agreesWithCount_data();
    void agreesWithCount();
    void rules_data();
    void rules();
    void unevenInputs();
    void tilingOfSolution();
};

void SolverTest::agreesWithCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("5 x 4") << 4;
    QTest::newRow("6 x 5") << 5;
}

// Many played positions: the hint's kind, dead end, take-off and domino
// against every completion there is.
void SolverTest::agreesWithCount()
{
    QFETCH(int, rows);
    // The tallies are indexed by enum value, so TryOut and NoCovering must stay the highest values
    // of their enums.
    int kinds[int(THintKind::TryOut) + 1] = {};
    int takeOffs = 0;
    int reasons[int(TDeadEndReason::NoCovering) + 1] = {};
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        const TPlayedPosition game = PlayedGame(rows, seed);
        const TPosition& position = game.Position;
        const QString where = QStringLiteral("seed %1: %2").arg(seed).arg(Describe(position));
        const std::vector<TCompletion> completions = AllCompletions(position);
        const THint hint = FindHint(position, game.Context);
        ++kinds[int(hint.Kind)];

        // Three separate routes to one answer: the quick check, the search object and the hint's
        // kind must all agree with the full list on whether any completion exists.
        QVERIFY2(IsCompletable(position) == !completions.empty(), qPrintable(where));
        QVERIFY2(TCompletions(position, false).Any() == !completions.empty(), qPrintable(where));
        QVERIFY2((hint.Kind == THintKind::DeadEnd) == completions.empty(), qPrintable(where));
        QVERIFY2(HintSentence(position, hint).startsWith(QStringLiteral("Sackgasse")) == completions.empty(),
                 qPrintable(where));
        QVERIFY2(hint.Kind != THintKind::WrongMark, qPrintable(where));
        // A full board has to count as having one completion, the empty one, or the dead end check
        // above would already have failed. There is nothing left to lay, so the checks below do
        // not apply.
        if (position.FreeCells() == 0) {
            QCOMPARE(hint.Kind, THintKind::Solved);
            continue;
        }
        if (completions.empty()) {
            const TDeadEnd& dead = hint.DeadEnd;
            QVERIFY2(dead.Reason == SimplestReason(position), qPrintable(where));
            ++reasons[int(dead.Reason)];
            // Any blocked cell will do; which of several the hint names is not fixed here.
            if (dead.Reason == TDeadEndReason::CellBlocked)
                QVERIFY2(Free(position, dead.Cell) && Blocked(position, dead.Cell), qPrintable(where));
            if (dead.Reason == TDeadEndReason::OddRegion) {
                QVERIFY2(Free(position, dead.Cell), qPrintable(where));
                QCOMPARE(dead.RegionSize, GroupSize(position, dead.Cell));
            }
            // The first laid domino whose removal opens the way, the most
            // recently laid first, then the others in board order.
            std::vector<std::size_t> order;
            // RecentFirst names dominoes by anchor while Lifted needs their index in Laid, hence
            // the match. An anchor with no laid domino adds nothing.
            for (const TCellAt anchor : game.Context.RecentFirst)
                for (std::size_t i = 0; i < position.Laid.size(); ++i)
                    if (position.Laid[i].Anchor == anchor)
                        order.push_back(i);
            for (std::size_t i = 0; i < position.Laid.size(); ++i)
                if (std::find(order.begin(), order.end(), i) == order.end())
                    order.push_back(i);
            // Recounts the completions for one lifted domino after another and stops at the first
            // that leaves some. Reaching the end means that no single removal helps, and the hint
            // must then offer no take-off.
            const auto rescuer = std::find_if(order.begin(), order.end(), [&](std::size_t i) {
                return !AllCompletions(Lifted(position, i)).empty();
            });
            QVERIFY2(dead.HasTakeOff == (rescuer != order.end()), qPrintable(where));
            if (dead.HasTakeOff) {
                // Reading through rescuer is valid only because the check above tied HasTakeOff to
                // its not being the end; a failed QVERIFY2 leaves the function.
                const TLaidDomino& expected = position.Laid[*rescuer];
                QVERIFY2(dead.TakeOff == (TPlacement{expected.Anchor, expected.Partner}), qPrintable(where));
                QCOMPARE(dead.TakeOffPair, (TDomino{expected.High(), expected.Low()}));
                QVERIFY2(hint.Outlined == (std::vector<TCellAt>{expected.Anchor, expected.Partner}), qPrintable(where));
                ++takeOffs;
            }
            // From here on there is at least one completion. Without this, inAll would be true of
            // any placement on an empty list.
            continue;
        }
        // Two completions or more are told apart from one.
        {
            // A fresh search, so that Several is asked without an earlier Any on the same object.
            TCompletions counted(position, false);
            QVERIFY2(counted.Several() == (completions.size() > 1), qPrintable(where));
        }
        const auto inSome = [&](const TPlacement& p) {
            return std::any_of(completions.begin(), completions.end(), [&](const TCompletion& c) { return Contains(c, p); });
        };
        const auto inAll = [&](const TPlacement& p) {
            return std::all_of(completions.begin(), completions.end(), [&](const TCompletion& c) { return Contains(c, p); });
        };
        switch (hint.Kind) {
        // A domino the hint tells the player to lay must be forced, that is, part of every
        // completion.
        case THintKind::Lay:
            QVERIFY2(inAll(hint.Domino), qPrintable(where + " lays " + Describe(hint.Domino)));
            break;
        // A proposed mark rules a placement out, so a single completion containing it would make
        // the hint wrong.
        case THintKind::Marks:
            QVERIFY2(!hint.ProposedMarks.empty(), qPrintable(where));
            for (const TPlacement& mark : hint.ProposedMarks)
                QVERIFY2(!inSome(mark), qPrintable(where + " marks " + Describe(mark)));
            break;
        case THintKind::Several: {
            QVERIFY2(completions.size() > 1, qPrintable(where));
            QVERIFY2(inSome(hint.Domino), qPrintable(where + " lays " + Describe(hint.Domino)));
            // The generated tiling is preferred wherever it still leads somewhere.
            const bool hiddenLeads = std::any_of(game.Context.Hidden.begin(), game.Context.Hidden.end(), inSome);
            // Reads as "if a hidden domino still leads somewhere, the proposed one is hidden".
            // When none does, any domino from some completion is accepted.
            QVERIFY2(!hiddenLeads || std::find(game.Context.Hidden.begin(), game.Context.Hidden.end(), hint.Domino) !=
                                         game.Context.Hidden.end(), qPrintable(where + " lays " + Describe(hint.Domino)));
            break;
        }
        case THintKind::TryOut:
            QVERIFY2(completions.size() == 1, qPrintable(where));
            break;
        // Solved lands here if given while cells are still free; DeadEnd and WrongMark have been
        // excluded above.
        default:
            QFAIL(qPrintable(where + QStringLiteral(" kind %1 on a completable position").arg(int(hint.Kind))));
        }
    }
    // The run proves little unless every kind of dead end and answer came up.
    qInfo("solved %d, dead end %d (%d take-offs; blocked %d, pair nowhere %d, odd %d, no covering %d), "
          "lay %d, marks %d, several %d, try out %d", kinds[int(THintKind::Solved)], kinds[int(THintKind::DeadEnd)],
          takeOffs, reasons[int(TDeadEndReason::CellBlocked)], reasons[int(TDeadEndReason::PairNowhere)],
          reasons[int(TDeadEndReason::OddRegion)], reasons[int(TDeadEndReason::NoCovering)], kinds[int(THintKind::Lay)],
          kinds[int(THintKind::Marks)], kinds[int(THintKind::Several)], kinds[int(THintKind::TryOut)]);
    // The tallies start afresh for each board size, so each must reach these kinds and a take-off
    // by itself. Several, TryOut and the separate reasons are only reported in the message.
    for (const THintKind kind : {THintKind::Solved, THintKind::DeadEnd, THintKind::Lay, THintKind::Marks})
        QVERIFY(kinds[int(kind)] > 0);
    QVERIFY(takeOffs > 0);
}

void SolverTest::rules_data()
{
    // Boards are written as one string of digits per row, and pairs with the larger number first.
    // A laid domino is column and row of its anchor, then of its partner: 2131 covers columns 2
    // and 3 of row 1. The outline uses the same column and row order.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("laid");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<THintKind>("kind");
    QTest::addColumn<TDeadEndReason>("reason");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("solved") << QStringList{"12", "34"} << "" << "1121 1222" << ""
                            << THintKind::Solved << TDeadEndReason::NoCovering << ""
                            << QStringLiteral("Alle Steine liegen.");
    // The 4 at the bottom right meets only 4 - 2 and 4 - 3, neither listed.
    QTest::newRow("cell blocked") << QStringList{"12", "34"} << "21 31" << "" << ""
                                  << THintKind::DeadEnd << TDeadEndReason::CellBlocked << "22"
                                  << QStringLiteral("Sackgasse: Die 4 in Zeile 2, Spalte 2 kann kein verfügbarer Stein "
                                                    "mehr bedecken. Nimm mehrere Steine wieder weg.");
    // 2 - 2 laid across the middle strands the 1 and the 3 at either end.
    QTest::newRow("cell blocked, take off") << QStringList{"1223"} << "21 32 22" << "2131" << ""
                                            << THintKind::DeadEnd << TDeadEndReason::CellBlocked << "21 31"
                                            << QStringLiteral("Sackgasse: Die 1 in Zeile 1, Spalte 1 kann kein verfügbarer "
                                                              "Stein mehr bedecken. Nimm den Stein 2 - 2 wieder weg.");
    // The two 1s lie corner to corner.
    QTest::newRow("pair nowhere") << QStringList{"12", "21"} << "21 11" << "" << ""
                                  << THintKind::DeadEnd << TDeadEndReason::PairNowhere << ""
                                  << QStringLiteral("Sackgasse: Der Stein 1 - 1 passt nirgends mehr hin. "
                                                    "Nimm mehrere Steine wieder weg.");
    // 4 - 4 splits the row into two groups of three.
    QTest::newRow("odd region") << QStringList{"12344124"} << "21 32 42 44" << "4151" << ""
                                << THintKind::DeadEnd << TDeadEndReason::OddRegion << "11"
                                << QStringLiteral("Sackgasse: 3 freie Felder sind eingeschlossen, eine ungerade Zahl. "
                                                  "Nimm mehrere Steine wieder weg.");
    // 1 - 1 across the top leaves 2 - 2 below, which is not listed; standing,
    // both dominoes would be 2 - 1. The rules see it: the 2 at the bottom
    // left goes up, and the 1 beside it is left alone.
    QTest::newRow("no covering") << QStringList{"11", "22"} << "21 11" << "" << ""
                                 << THintKind::DeadEnd << TDeadEndReason::NoCovering << "21"
                                 << QStringLiteral("Sackgasse: Nach den Regeln bleibt für die 1 in Zeile 1, Spalte 2 kein "
                                                   "Partner. Nimm mehrere Steine wieder weg.");
}

void SolverTest::rules()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, available);
    QFETCH(QString, laid);
    QFETCH(QString, hidden);
    QFETCH(THintKind, kind);
    QFETCH(TDeadEndReason, reason);
    QFETCH(QString, outline);
    QFETCH(QString, sentence);
    const TPosition position = Board(rows, available, laid);
    // RecentFirst stays empty, so a take-off is looked for in board order alone.
    THintContext context;
    context.Hidden = Placements(hidden);

    const THint hint = FindHint(position, context);

    QCOMPARE(HintSentence(position, hint), sentence);
    QCOMPARE(hint.Kind, kind);
    // The solved row carries a reason only to fill its column.
    if (kind == THintKind::DeadEnd)
        QCOMPARE(hint.DeadEnd.Reason, reason);
    QStringList outlined;
    // The order of the cells counts, since they are joined into one string. With a take-off the
    // outline is the domino to remove, not the blocked cell the sentence names.
    for (const TCellAt cell : hint.Outlined)
        outlined << QStringLiteral("%1%2").arg(cell.Col).arg(cell.Row);
    QCOMPARE(outlined.join(QLatin1Char(' ')), outline);
    QVERIFY(!hint.HasDomino);
}

// Inputs no game makes: odd free cells, more pairs than the cells need, too
// few pairs. Answers, no crash.
void SolverTest::unevenInputs()
{
    // 2 - 1 on top and 4 - 3 below fill the board and 3 - 1 is left over, which must not spoil the
    // answer. With 2 - 1 alone, two cells stay bare.
    QVERIFY(IsCompletable(Board({"12", "34"}, "21 43 31", "")));
    QVERIFY(!IsCompletable(Board({"12", "34"}, "21", "")));
    QVERIFY(!IsCompletable(Board({"121"}, "21 11", "")));
    // No two 1s are neighbours, so SimplestReason would answer PairNowhere here. The hint is
    // expected to name the odd region, so that helper's order does not carry over to boards whose
    // pairs and cells do not match in number.
    QCOMPARE(FindHint(Board({"121"}, "21 11", "")).DeadEnd.Reason, TDeadEndReason::OddRegion);
    QCOMPARE(FindHint(Board({"12", "34"}, "21", "")).Kind, THintKind::DeadEnd);
    // The 4 can only pair with the 3, as 4 - 2 is not listed, so a domino is forced despite the
    // spare pair.
    QCOMPARE(FindHint(Board({"12", "34"}, "21 43 31", "")).Kind, THintKind::Lay);
    // No rows, no cells and no context: with nothing free, the board counts as solved.
    TPosition empty;
    QCOMPARE(FindHint(empty).Kind, THintKind::Solved);
}

// The generated tiling read back covers the board once.
void SolverTest::tilingOfSolution()
{
    const TPlayedPosition game = PlayedGame(9, 7);
    // Ten columns by nine rows make 90 cells and 45 dominoes. Hidden must keep the whole tiling,
    // however much of it has been played.
    QCOMPARE(game.Context.Hidden.size(), std::size_t(45));
    std::set<int> cells;
    for (const TPlacement& placement : game.Context.Hidden) {
        QVERIFY(AreNeighbours(placement.Anchor, placement.Partner));
        // The anchor must be the one AnchorOfPair picks, because placements and laid dominoes are
        // compared by anchor and partner in that order.
        QCOMPARE(AnchorOfPair(placement.Anchor, placement.Partner), placement.Anchor);
        cells.insert(game.Position.CellIndex(placement.Anchor));
        cells.insert(game.Position.CellIndex(placement.Partner));
    }
    // 45 dominoes name 90 cells; a set of 90 different indexes means that none overlap and none is
    // missed.
    QCOMPARE(cells.size(), std::size_t(90));
}

// Runs without a display, as only the model and the hint's text are used.
QTEST_GUILESS_MAIN(SolverTest)
#include "test_solver.moc"
