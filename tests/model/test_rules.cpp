// The rule levels: over many played small boards no rule ever takes away a
// placement of some completion that a plain search finds, and one small
// hand-worked board for each rule where it is the first to apply.

#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "ModelSupport.h"
#include "PlayedPositions.h"
#include "model/Candidates.h"
#include "model/Generate.h"
#include "model/Rules.h"

using support::Shape;

Q_DECLARE_METATYPE(TRule)
Q_DECLARE_METATYPE(TLevel)

namespace {

// The sanitizers make the plain search many times slower; the same variety
// of positions, fewer of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int PositionsPerSize = 100;
#else
constexpr int PositionsPerSize = 2500;
#endif

// A new game of the size, played on by a random part of its tiling, in some
// positions by wrong dominoes of available pairs on free neighbours, and in
// some with a few of the player's edge marks, right or wrong.
TPosition PlayedGame(int rows, std::uint32_t seed)
{
    // One in eight a puzzle dealt at a level, so that the deeper rules meet
    // whole puzzles with one covering too.
    TPlayedPosition game = NewGame(rows, seed, seed % 8 == 0 ? std::optional(TLevel(1 + seed / 8 % 4)) : std::nullopt);
    TPosition& position = game.Position;
    std::mt19937 draw(seed);
    // A third of the positions are whole puzzles, as the generator rates them.
    PlayPartOfTiling(game, draw, draw() % 3 == 0 ? 0 : draw() % 80);
    for (unsigned wrong = draw() % 2 == 0 ? 0 : draw() % 3 + 1; wrong > 0; --wrong)
        if (!PlayAnyFit(game, draw))
            break;
    for (unsigned marks = draw() % 2 == 0 ? 0 : draw() % 6 + 1; marks > 0; --marks) {
        const TPlacement mark = DrawNeighbours(position, draw);
        if (Free(position, mark.Anchor) && Free(position, mark.Partner))
            position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
    }
    return position;
}

// Every placement on two free neighbours that a decided domino shuts out:
// those overlapping it and those with its pair.
std::vector<TPlacement> ShutOutBy(const TPosition& position, const TPlacement& laid)
{
    const auto pairOf = [&](const TPlacement& p) {
        const int a = position.Number(p.Anchor);
        const int b = position.Number(p.Partner);
        return std::pair{std::max(a, b), std::min(a, b)};
    };
    std::vector<TPlacement> out;
    for (int c = 1; c <= position.Cols; ++c)
        for (int r = 1; r <= position.Rows; ++r)
            for (const TCellAt other : {TCellAt{c + 1, r}, TCellAt{c, r + 1}}) {
                const TPlacement p{{c, r}, other};
                if (!Free(position, p.Anchor) || !Free(position, p.Partner) || p == laid)
                    continue;
                const bool overlaps = p.Anchor == laid.Anchor || p.Anchor == laid.Partner || p.Partner == laid.Anchor ||
                                      p.Partner == laid.Partner;
                if (overlaps || pairOf(p) == pairOf(laid))
                    out.push_back(p);
            }
    return out;
}

constexpr TLevel Levels[] = {TLevel::Leicht, TLevel::Mittel, TLevel::Schwer, TLevel::SehrSchwer};

// Whole "Extrem" puzzles as codes (columns x rows, the numbers row by row):
// the 10 x 9 one that first showed the rules of "Sehr schwer" stuck, and
// five the generator made (the last two by its climb over rounds).
const char* const ExtremCodes[] = {
    "10x9:993885831664376484528962221793173283549859841197775662379653541158424427928667415765211339",
    "10x9:821289833442393177566765722218979253388544371166752999599445788174116878442531963366156542",
    "10x9:123866337114484885733555917784899465961521622443995272958774165832238677681926912469475331",
    "10x9:983612265371465863924544442367926596799838879173553413755871614772946179811953684221385228",
    "10x9:432883332258661194691175865174345581497626357248768559921393967788639642584427124712799315",
    "10x9:224824486416662958715543596251337188377157399822994655513874487421778599233892666317911634",
};

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void neverRemovesACompletion_data();
    void neverRemovesACompletion();
    void firstRule_data();
    void firstRule();
    void twoCoveringsNoStep();
    void extremIsSound_data();
    void extremIsSound();
    void fixpointIsTheStepsEnd_data();
    void fixpointIsTheStepsEnd();
    void rateOfSmallBoards_data();
    void rateOfSmallBoards();
};

void RulesTest::neverRemovesACompletion_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("5 x 4") << 4;
    QTest::newRow("6 x 5") << 5;
}

// Step by step at every level, with and without the player's marks: a single
// lays a domino of every completion, any other rule removes only placements
// of none; the fixpoint keeps every completion; a rated position has exactly
// one completion, the one the rules lay.
void RulesTest::neverRemovesACompletion()
{
    QFETCH(int, rows);
    int fired[int(TRule::Assumption) + 1] = {};
    int rated[int(TLevel::SehrSchwer) + 1] = {};
    int marked = 0;
    for (int n = 0; n < PositionsPerSize; ++n) {
        const std::uint32_t seed = std::uint32_t(1000 * rows + n);
        const TPosition position = PlayedGame(rows, seed);
        const TCandidateGrid grid(position);
        marked += position.EdgeMarks.Any() ? 1 : 0;
        for (const bool countMarks : {false, true}) {
            if (countMarks && !position.EdgeMarks.Any())
                continue;
            const std::vector<TCompletion> completions = AllCompletions(position, countMarks);
            std::set<std::pair<int, int>> inSome;  // placements by anchor and partner index
            const auto key = [&](const TPlacement& p) {
                return std::pair{position.CellIndex(p.Anchor), position.CellIndex(p.Partner)};
            };
            for (const TCompletion& completion : completions)
                for (const TPlacement& placement : completion)
                    inSome.insert(key(placement));
            const QString where = Describe(position) + (countMarks ? QStringLiteral(" (marks count)") : QString());
            for (const TLevel level : Levels) {
                TCandidates state(grid, position, countMarks);
                TPosition played = position;
                for (int steps = 0;; ++steps) {
                    QVERIFY2(steps <= 100, qPrintable(where));
                    const TStep step = FindStep(state, level);
                    if (step.Rule == TRule::None)
                        break;
                    ++fired[int(step.Rule)];
                    QVERIFY2(LevelOf(step.Rule) <= level, qPrintable(where));
                    if (step.Rule == TRule::CellSingle || step.Rule == TRule::PairSingle) {
                        for (const TCompletion& completion : completions)
                            QVERIFY2(Contains(completion, step.Lay), qPrintable(where + " lays " + Describe(step.Lay)));
                        for (const TPlacement& out : ShutOutBy(played, step.Lay))
                            QVERIFY2(!inSome.count(key(out)), qPrintable(where + " lays " + Describe(step.Lay)));
                        LayDomino(played, step.Lay);
                    } else {
                        QVERIFY2(!step.Removed.empty(), qPrintable(where));
                        for (const TPlacement& removed : step.Removed)
                            QVERIFY2(!inSome.count(key(removed)),
                                     qPrintable(where + QStringLiteral(" rule %1 removes ").arg(int(step.Rule)) + Describe(removed)));
                    }
                    ApplyStep(state, step);
                }

                TCandidates fixpoint(grid, position, countMarks);
                const bool consistent = Reason(fixpoint, level);
                QVERIFY2(consistent || completions.empty(), qPrintable(where));
                const std::vector<TPlacement> decided = fixpoint.Decided();
                for (const TCompletion& completion : completions) {
                    for (const TPlacement& placement : completion)
                        QVERIFY2(fixpoint.IsCandidate(placement) || Contains(decided, placement), qPrintable(where));
                    for (const TPlacement& placement : decided)
                        QVERIFY2(Contains(completion, placement), qPrintable(where));
                }
            }
            if (countMarks)
                continue;
            const TLevel level = Rate(position);
            ++rated[int(level)];
            if (level == TLevel::None)
                continue;
            QVERIFY2(completions.size() == 1, qPrintable(where));
            TCandidates solved(grid, position, false);
            Reason(solved, level);
            QVERIFY2(solved.IsSolved(), qPrintable(where));
            TCompletion expected = completions.front();
            TCompletion laid = solved.Decided();
            const auto order = [](const TPlacement& x, const TPlacement& y) {
                return std::tie(x.Anchor.Row, x.Anchor.Col, x.Partner.Row) < std::tie(y.Anchor.Row, y.Anchor.Col, y.Partner.Row);
            };
            std::sort(expected.begin(), expected.end(), order);
            std::sort(laid.begin(), laid.end(), order);
            QVERIFY2(laid == expected, qPrintable(where));
            if (level != TLevel::Leicht) {
                TCandidates below(grid, position, false);
                Reason(below, TLevel(int(level) - 1));
                QVERIFY2(!below.IsSolved(), qPrintable(where));
            }
        }
    }
    qInfo("%d positions, %d with marks; steps by rule: cell single %d, pair single %d, pair covers cell %d, "
          "cell uses pair %d, parity %d, set %d, assumption %d; rated none %d, Leicht %d, Mittel %d, Schwer %d, Sehr schwer %d",
          PositionsPerSize, marked, fired[1], fired[2], fired[3], fired[4], fired[5], fired[6], fired[7], rated[0], rated[1],
          rated[2], rated[3], rated[4]);
    // The positions reach every rule, so each has been judged.
    for (int rule = int(TRule::CellSingle); rule <= int(TRule::Assumption); ++rule)
        QVERIFY2(fired[rule] > 0, qPrintable(QStringLiteral("rule %1 never applied").arg(rule)));
}

void RulesTest::firstRule_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<TRule>("rule");
    QTest::addColumn<QString>("lay");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("subject");   // the cell, or for a pair its two values
    QTest::addColumn<QString>("proof");
    QTest::addColumn<QString>("pairs");

    // (1,1) could go right or down, but the mark shuts the way down.
    QTest::newRow("cell single")
        << QStringList{"12", "31"} << "21 31" << "1112" << TRule::CellSingle << "1121" << "" << "11" << "12" << "";
    // 2-2 fits only on the first row's right half; the 3-3 only once too, but
    // the smaller pair is named first.
    QTest::newRow("pair single")
        << QStringList{"322", "233"} << "33 22 32" << "" << TRule::PairSingle << "2131" << "" << "22" << "" << "";
    // Both places of 1-1 cover the lower middle cell, so its 2-1 upwards goes.
    QTest::newRow("pair covers cell")
        << QStringList{"222", "111"} << "21 11 22" << "" << TRule::PairCoversCell << "" << "2122" << "11" << "12 22 32" << "";
    // The top right 3 goes left or down, each with a 2: its 3-2, so the 3-2
    // in the middle of the first row goes.
    QTest::newRow("cell uses pair")
        << QStringList{"3323", "3442"} << "33 43 32 42" << "" << TRule::CellUsesPair << "" << "2131" << "41" << "31 42" << "";
    // The 4-3 in the middle of the lower row would close in three cells on
    // the left.
    QTest::newRow("parity")
        << QStringList{"3114", "3433"} << "41 33 43 31" << "" << TRule::Parity << "" << "2232" << "11" << "11 21 12" << "";
    // The 1s at the right end of the top and the bottom row each need a 3-1
    // or a 4-1, and cannot share one: both pairs are theirs, so the 4-1 at
    // the top left and the 1-3 at the bottom left go.
    QTest::newRow("set of two")
        << QStringList{"1431", "2234", "1331"} << "41 33 32 31 43 21" << "" << TRule::Set << "" << "1121 1323" << "41"
        << "41 43" << "31 41";
    // The 3-4 down the left column: the 3 in the bottom row must then go
    // left with a 1, and the 4 in the lower left corner has no partner.
    QTest::newRow("assumption")
        << QStringList{"3112", "4244", "4134"} << "43 42 44 31 41 21" << "" << TRule::Assumption << "" << "1112" << "13"
        << "11 12 13" << "";
}

void RulesTest::firstRule()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, available);
    QFETCH(QString, marks);
    QFETCH(TRule, rule);
    QFETCH(QString, lay);
    QFETCH(QString, removed);
    QFETCH(QString, subject);
    QFETCH(QString, proof);
    QFETCH(QString, pairs);
    const TPosition position = Board(rows, available, {}, marks);
    const TCandidateGrid grid(position);
    const TCandidates state(grid, position, true);

    // At its own level, and as the first step of every level above.
    for (int level = int(LevelOf(rule)); level <= int(TLevel::SehrSchwer); ++level) {
        const TStep step = FindStep(state, TLevel(level));
        QCOMPARE(step.Rule, rule);
        if (!lay.isEmpty())
            QCOMPARE(Describe(step.Lay), Describe(Placements(lay).front()));
        QCOMPARE(Describe(step.Removed), Describe(Placements(removed)));
        QCOMPARE(Describe(step.Proof), Describe(Cells(proof)));
        QStringList taken;
        for (const TDomino& pair : step.Pairs)
            taken << QStringLiteral("%1%2").arg(pair.A).arg(pair.B);
        QCOMPARE(taken.join(QLatin1Char(' ')), pairs);
        if (rule == TRule::Assumption) {
            // The assumed domino is the one that goes; subject is the cell it leaves empty.
            QCOMPARE(Describe(step.Assumed), Describe(Placements(removed).front()));
            QVERIFY(!step.EmptyIsPair);
            QCOMPARE(QStringLiteral("%1%2").arg(step.EmptyCell.Col).arg(step.EmptyCell.Row), subject);
        } else if (step.AboutPair) {
            QCOMPARE(QStringLiteral("%1%2").arg(step.Pair.A).arg(step.Pair.B), subject);
        } else {
            QCOMPARE(QStringLiteral("%1%2").arg(step.Cell.Col).arg(step.Cell.Row), subject);
        }
    }
    // The level below has nothing to say.
    if (LevelOf(rule) != TLevel::Leicht)
        QCOMPARE(FindStep(state, TLevel(int(LevelOf(rule)) - 1)).Rule, TRule::None);
}

void RulesTest::extremIsSound_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : ExtremCodes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Positions of a whole "Extrem" game: the puzzle itself, then parts of its
// one covering laid, some with a wrong domino or a few marks. Step by step at
// "Extrem", no lay leaves the plain search's completions and no removal
// takes a placement of one; the rules of "Sehr schwer" do not finish the
// whole puzzle, those of "Extrem" do.
void RulesTest::extremIsSound()
{
    QFETCH(QString, code);
    const TPosition whole = PositionOfCode(code);
    const std::vector<TCompletion> coverings = AllCompletions(whole);
    QCOMPARE(coverings.size(), std::size_t(1));
    QCOMPARE(Rate(whole), TLevel::Extrem);
    {
        const TCandidateGrid grid(whole);
        TCandidates below(grid, whole, false);
        Reason(below, TLevel::SehrSchwer);
        QVERIFY(!below.IsSolved());
    }
    int deep = 0;
    std::mt19937 draw(7);
    for (int n = 0; n < 12; ++n) {
        TPosition position = whole;
        if (n > 0) {
            const unsigned keep = 10 + draw() % 50;
            for (const TPlacement& placement : coverings.front())
                if (draw() % 100 < keep)
                    LayDomino(position, placement);
        }
        if (n % 3 == 2) {
            const std::vector<TPlacement> fits = FreePlacements(position);
            if (!fits.empty())
                LayDomino(position, fits[draw() % fits.size()]);
        }
        if (n % 4 == 3)
            for (int marks = 0; marks < 4; ++marks) {
                const TPlacement mark = DrawNeighbours(position, draw);
                if (Free(position, mark.Anchor) && Free(position, mark.Partner))
                    position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
            }
        const std::vector<TCompletion> completions = n == 0 ? coverings : AllCompletions(position, true);
        const QString where = Describe(position);
        const TCandidateGrid grid(position);
        TCandidates state(grid, position, true);
        for (int steps = 0;; ++steps) {
            QVERIFY2(steps <= 200, qPrintable(where));
            const TStep step = FindStep(state, TLevel::Extrem);
            if (step.Rule == TRule::None)
                break;
            deep += step.Rule == TRule::DeepAssumption ? 1 : 0;
            if (step.Rule == TRule::CellSingle || step.Rule == TRule::PairSingle) {
                for (const TCompletion& completion : completions)
                    QVERIFY2(Contains(completion, step.Lay), qPrintable(where + " lays " + Describe(step.Lay)));
            } else {
                QVERIFY2(!step.Removed.empty(), qPrintable(where));
                for (const TCompletion& completion : completions)
                    for (const TPlacement& removed : step.Removed)
                        QVERIFY2(!Contains(completion, removed),
                                 qPrintable(where + QStringLiteral(" rule %1 removes ").arg(int(step.Rule)) + Describe(removed)));
            }
            ApplyStep(state, step);
        }
        // With only dominoes of the covering laid, the rules get further still.
        if (n % 3 != 2 && n % 4 != 3)
            QVERIFY2(state.IsSolved(), qPrintable(where));
    }
    // The deepest rule has been judged, not only the ones below it.
    QVERIFY(deep > 0);
}

void RulesTest::fixpointIsTheStepsEnd_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<TLevel>("level");
    for (const char* code : ExtremCodes)
        for (const TLevel level : {TLevel::Mittel, TLevel::Schwer, TLevel::SehrSchwer})
            QTest::addRow("%s %d", code, int(level)) << QString::fromLatin1(code) << level;
    QTest::addRow("%s Extrem", ExtremCodes[4]) << QString::fromLatin1(ExtremCodes[4]) << TLevel::Extrem;
}

// The fixpoint takes several removals of a rule at once and passes over
// trials that an earlier one vouches for; the hint goes one step at a time.
// Both end in the same candidates, on whole puzzles and on the same ones
// with a few dominoes of the covering laid.
void RulesTest::fixpointIsTheStepsEnd()
{
    QFETCH(QString, code);
    QFETCH(TLevel, level);
    const TPosition whole = PositionOfCode(code);
    const std::vector<TCompletion> coverings = AllCompletions(whole);
    QCOMPARE(coverings.size(), std::size_t(1));
    std::mt19937 draw(11);
    for (int n = 0; n < 3; ++n) {
        TPosition position = whole;
        for (const TPlacement& placement : coverings.front())
            if (n > 0 && draw() % 100 < 15)
                LayDomino(position, placement);
        const TCandidateGrid grid(position);
        TCandidates fixpoint(grid, position, false);
        QVERIFY(Reason(fixpoint, level));
        TCandidates stepped(grid, position, false);
        for (int steps = 0;; ++steps) {
            QVERIFY(steps <= 400);
            const TStep step = FindStep(stepped, level);
            if (step.Rule == TRule::None)
                break;
            ApplyStep(stepped, step);
        }
        QVERIFY2(fixpoint.Live() == stepped.Live(), qPrintable(Describe(position)));
        QVERIFY2(fixpoint.DecidedEdges() == stepped.DecidedEdges(), qPrintable(Describe(position)));
        // The whole puzzle is one that only "Extrem" finishes.
        if (n == 0)
            QCOMPARE(fixpoint.IsSolved(), level >= TLevel::Extrem);
    }
}

// Two coverings, across and down: no rule of any level decides anything, and
// without the mark the cell single of the first row is none either.
void RulesTest::twoCoveringsNoStep()
{
    const TPosition position = Board({"12", "31"}, "21 31", {}, "1112");
    const TCandidateGrid grid(position);
    const TCandidates state(grid, position, false);
    QCOMPARE(state.Candidates().size(), std::size_t(4));
    for (const TLevel level : Levels)
        QCOMPARE(FindStep(state, level).Rule, TRule::None);
    QCOMPARE(Rate(position), TLevel::None);
    QVERIFY(!state.IsContradictory());
    QVERIFY(!state.IsSolved());
}

void RulesTest::rateOfSmallBoards_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("available");
    QTest::addColumn<int>("level");
    // 1-1 and 2-2 stand, each the only way for its top cell.
    QTest::newRow("Leicht") << QStringList{"12", "12"} << "11 22" << int(TLevel::Leicht);
    // 2-2 and 3-3 have one place each, then the 3-2 is left.
    QTest::newRow("pair singles") << QStringList{"322", "233"} << "33 22 32" << int(TLevel::Leicht);
    // Both ways round the ring of three columns fit (the first rule's board).
    QTest::newRow("ring of six") << QStringList{"222", "111"} << "21 11 22" << int(TLevel::None);
    QTest::newRow("two coverings") << QStringList{"12", "31"} << "21 31" << int(TLevel::None);
    // The 2 of the top row can only go with the 1, and the 3-3 it leaves is
    // not available.
    QTest::newRow("no covering") << QStringList{"12", "33"} << "21 31" << int(TLevel::None);
}

void RulesTest::rateOfSmallBoards()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, available);
    QFETCH(int, level);
    QCOMPARE(int(Rate(Board(rows, available))), level);
}

QTEST_GUILESS_MAIN(RulesTest)
#include "test_rules.moc"
