// The hint: every kind on a small fixed board with its exact words, outline,
// reason cells and proposed marks; over many played small boards with the
// player's marks, right and wrong, judged against every completion a plain
// search finds; and whole games played by following the hint alone.

#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "PlayedPositions.h"
#include "model/Candidates.h"
#include "model/Hint.h"
#include "ui/text/HintText.h"
#include "model/Rules.h"

using support::Shape;

Q_DECLARE_METATYPE(THintKind)
Q_DECLARE_METATYPE(TRule)
Q_DECLARE_METATYPE(TLevel)

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int PositionsPerSize = 300;
constexpr int GamesPerSize = 20;
#else
constexpr int PositionsPerSize = 3000;
constexpr int GamesPerSize = 200;
#endif

bool InSome(const std::vector<TCompletion>& completions, const TPlacement& placement)
{
    return std::any_of(completions.begin(), completions.end(), [&](const TCompletion& c) { return Contains(c, placement); });
}

bool InEvery(const std::vector<TCompletion>& completions, const TPlacement& placement)
{
    return std::all_of(completions.begin(), completions.end(), [&](const TCompletion& c) { return Contains(c, placement); });
}

// A new game played on by a random part of its tiling, in some positions by
// wrong dominoes too, and in most with the player's marks on free
// neighbours: most where the tiling has no domino, some across one of its
// dominoes.
TPlayedPosition PlayedGame(int rows, std::uint32_t seed)
{
    TPlayedPosition game = NewGame(rows, seed);
    TPosition& position = game.Position;
    std::mt19937 draw(seed);
    PlayPartOfTiling(game, draw, draw() % 3 == 0 ? 0 : draw() % 80);
    for (unsigned wrong = draw() % 3 == 0 ? draw() % 3 + 1 : 0; wrong > 0; --wrong)
        if (!PlayAnyFit(game, draw))
            break;
    const unsigned marks = draw() % 4 == 0 ? 0 : draw() % 10 + 1;
    const unsigned wrongChance = draw() % 3 == 0 ? 0 : 25;
    for (unsigned set = 0, attempt = 0; set < marks && attempt < 200; ++attempt) {
        const auto [cell, other] = DrawNeighbours(position, draw);
        if (!Free(position, cell) || !Free(position, other) || position.EdgeMarks.Has(cell, other))
            continue;
        const bool acrossTiling = Contains(game.Context.Hidden, {cell, other});
        if (acrossTiling != (draw() % 100 < wrongChance))
            continue;
        position.EdgeMarks.Toggle(cell, other);
        ++set;
    }
    return game;
}

// The position after the player follows the hint: lays its domino or sets
// its marks. A hint that only says to try: the test tries the outlined cell's
// partners in turn and keeps the first that leaves a completion.
bool Follow(TPosition& position, const THint& hint)
{
    switch (hint.Kind) {
    case THintKind::Lay:
    case THintKind::Several:
        LayDomino(position, hint.Domino);
        return true;
    case THintKind::Marks:
        for (const TPlacement& mark : hint.ProposedMarks)
            position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
        return true;
    case THintKind::TryOut: {
        const TCellAt cell = hint.Outlined.front();
        for (const TCellAt partner : hint.Proof) {
            TPosition tried = position;
            const TPlacement placement{AnchorOfPair(cell, partner), AnchorOfPair(cell, partner) == cell ? partner : cell};
            LayDomino(tried, placement);
            if (!AllCompletions(tried, true).empty()) {
                position = tried;
                return true;
            }
        }
        return false;
    }
    default:
        return false;
    }
}

const char* KindName(THintKind kind)
{
    static const char* const names[] = {"solved", "wrong mark", "dead end", "lay", "marks", "several", "try out"};
    return names[int(kind)];
}

} // namespace

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void fixedBoard_data();
    void fixedBoard();
    void agreesWithEnumeration_data();
    void agreesWithEnumeration();
    void wholeGames_data();
    void wholeGames();
    void extremGames_data();
    void extremGames();
};

void HintTest::fixedBoard_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("laid");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<THintKind>("kind");
    QTest::addColumn<TRule>("rule");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("proof");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("solved") << QStringList{"12", "34"} << "" << "1121 1222" << "" << THintKind::Solved << TRule::None
                            << QStringLiteral("Alle Steine liegen.") << "" << "" << "";
    // Only 1 - 2 and 3 - 4 standing cover the board; the mark splits the 3 - 4.
    QTest::newRow("wrong mark, on every completion")
        << QStringList{"13", "24"} << "21 43" << "" << "2122" << THintKind::WrongMark << TRule::None
        << QStringLiteral("Der Trennstrich zwischen der 3 und der 4 in Spalte 2 stimmt nicht: Ohne einen Stein hier "
                          "lassen sich die freien Felder nicht mehr bedecken.")
        << "21 22" << "" << "";
    // Two coverings, across and standing; one mark splits each. Without the
    // first the dominoes lying across fit again.
    QTest::newRow("wrong mark, alone")
        << QStringList{"12", "31"} << "21 31" << "" << "1121 1112" << THintKind::WrongMark << TRule::None
        << QStringLiteral("Der Trennstrich zwischen der 1 und der 2 in Zeile 1 stimmt nicht: Mit ihm lassen sich die "
                          "freien Felder nicht mehr bedecken, ohne ihn schon.")
        << "11 21" << "" << "";
    // Each covering is split twice: no one mark alone is in the way.
    QTest::newRow("wrong mark, one of several")
        << QStringList{"12", "31"} << "21 31" << "" << "1121 1222 1112 2122" << THintKind::WrongMark << TRule::None
        << QStringLiteral("Der Trennstrich zwischen der 1 und der 2 in Zeile 1 stimmt nicht: Mit allen Trennstrichen "
                          "lassen sich die freien Felder nicht mehr bedecken. Nimm ihn und weitere weg.")
        << "11 21" << "" << "";
    // The marks do not matter on a dead end: 2 - 2 across the middle strands
    // the 1 and the 3.
    QTest::newRow("dead end") << QStringList{"1223"} << "21 32 22" << "2131" << "1121" << THintKind::DeadEnd << TRule::None
                              << QStringLiteral("Sackgasse: Die 1 in Zeile 1, Spalte 1 kann kein verfügbarer Stein mehr "
                                                "bedecken. Nimm den Stein 2 - 2 wieder weg.")
                              << "21 31" << "" << "";
    // The mark shuts the 1 in the corner off from the 2 below it.
    QTest::newRow("cell single") << QStringList{"12", "23"} << "32 21" << "" << "1112" << THintKind::Lay << TRule::CellSingle
                                 << QStringLiteral("Die 1 in Zeile 1, Spalte 1 hat nur noch einen Partner: die 2 rechts daneben.")
                                 << "11 21" << "12" << "";
    // 1 - 1 lies in the middle row across and at the right standing; the
    // mark splits the first place.
    QTest::newRow("pair single") << QStringList{"22", "11", "21"} << "21 11 22" << "" << "1222" << THintKind::Lay
                                 << TRule::PairSingle
                                 << QStringLiteral("Stein 1 - 1 passt nur noch hier: seine anderen Plätze sind belegt oder "
                                                   "getrennt.")
                                 << "22 23" << "12" << "";
    // 2 - 2 has its one place at the top from the start.
    QTest::newRow("pair single, no other place")
        << QStringList{"22", "11", "21"} << "21 22 11" << "" << "" << THintKind::Lay << TRule::PairSingle
        << QStringLiteral("Stein 2 - 2 passt nur hier: Einen anderen Platz gibt es für ihn nicht.") << "11 21" << ""
        << "";
    // Both places of 1 - 1 cover the middle 1 of the top row: its 2 - 1
    // downwards goes.
    QTest::newRow("pair covers cell")
        << QStringList{"111", "222"} << "21 11 22" << "" << "" << THintKind::Marks << TRule::PairCoversCell
        << QStringLiteral("Jeder Platz von Stein 1 - 1 deckt die 1 in Zeile 1, Spalte 2; also liegt dort kein anderer Stein.")
        << "" << "11 21 31" << "2122";
    // The 1 at the top right goes left or down, each with a 3: the other 3 - 1
    // in the top row goes.
    QTest::newRow("cell uses pair")
        << QStringList{"1131", "1223"} << "21 31 11 32" << "" << "" << THintKind::Marks << TRule::CellUsesPair
        << QStringLiteral("Die 1 in Zeile 1, Spalte 4 kann nur zu Stein 3 - 1 gehören; also liegt Stein 3 - 1 nirgends sonst.")
        << "" << "31 42" << "2131";
    // 3 - 2 across the middle of the top row would leave the 1, the 1 and the
    // 3 at the left only each other.
    QTest::newRow("parity")
        << QStringList{"1231", "1321"} << "21 32 31 11" << "" << "2232" << THintKind::Marks << TRule::Parity
        << QStringLiteral("Läge hier Stein 3 - 2, hätten 3 Felder nur noch untereinander Partner, eine ungerade Zahl.")
        << "" << "11 12 22" << "2131";
    // 3 - 1 standing at the left would leave the 3 below it only a 1, whose
    // pair is gone with the lay.
    QTest::newRow("parity, one cell")
        << QStringList{"2222", "3131", "3131"} << "32 31 21 33 22 11" << "" << "" << THintKind::Marks << TRule::Parity
        << QStringLiteral("Läge hier Stein 3 - 1, hätte die 3 in Zeile 3, Spalte 1 keinen Partner mehr.") << ""
        << "13" << "1222";
    // A whole 5 x 4 puzzle with two marks set by earlier hints: the 4s at the
    // top left, at the right of the second row and in the third row are no
    // neighbours, and each can only go with a 1, a 2 or a 4; so 4 - 2 leaves
    // the second row's left end and middle.
    QTest::newRow("set")
        << QStringList{"41131", "42244", "31142", "22333"} << "11 21 22 31 32 33 41 42 43 44" << "" << "4344 2434"
        << THintKind::Marks << TRule::Set
        << QStringLiteral("Die 4 in Zeile 1, Spalte 1, die 4 in Zeile 2, Spalte 5 und die 4 in Zeile 3, Spalte 4 können nur "
                          "zu den Steinen 4 - 1, 4 - 2 und 4 - 4 gehören, jede zu einem eigenen; also liegen diese Steine "
                          "nirgends sonst.")
        << "" << "11 52 43" << "1222 3242";
    QTest::newRow("assumption")
        << QStringList{"2232", "2131", "3311"} << "21 31 22 32 11 33" << "" << "" << THintKind::Marks << TRule::Assumption
        << QStringLiteral("Läge hier Stein 3 - 1, bliebe für die 1 in Zeile 2, Spalte 2 kein Partner.")
        << "" << "22 23 33" << "2333";
    // Three coverings with nothing in common; the generated tiling's domino
    // is named where it still fits.
    QTest::newRow("several") << QStringList{"123", "312"} << "21 32 31" << "" << "" << THintKind::Several << TRule::None
                             << QStringLiteral("Hier gibt es mehrere Möglichkeiten; Stein 2 - 1 passt hier. Jede Lösung zählt.")
                             << "11 21" << "" << "";
}

void HintTest::fixedBoard()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, available);
    QFETCH(QString, laid);
    QFETCH(QString, marks);
    QFETCH(THintKind, kind);
    QFETCH(TRule, rule);
    QFETCH(QString, sentence);
    QFETCH(QString, outline);
    QFETCH(QString, proof);
    QFETCH(QString, proposed);

    const TPosition position = Board(rows, available, laid, marks);
    const THint hint = FindHint(position);

    QCOMPARE(HintSentence(position, hint), sentence);
    QCOMPARE(hint.Kind, kind);
    QCOMPARE(hint.Rule, rule);
    QCOMPARE(Describe(hint.Outlined), outline);
    QCOMPARE(Describe(hint.Proof), proof);
    QCOMPARE(Describe(hint.ProposedMarks), proposed);
    QCOMPARE(hint.HasDomino, kind == THintKind::Lay || kind == THintKind::Several);
    if (hint.HasDomino)
        QCOMPARE(Describe(std::vector<TCellAt>{hint.Domino.Anchor, hint.Domino.Partner}), outline);
}

void HintTest::agreesWithEnumeration_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("5 x 4") << 4;
    QTest::newRow("6 x 5") << 5;
}

// Over many played positions with the player's marks, what each kind says
// must hold for every completion the plain search finds:
// - a wrong mark: the position has completions without the marks and none
//   with them; the mark named is one of the player's and lies on a domino of
//   some completion without marks (so taking it away, with others if need
//   be, gives a completion back); called "Ohne einen Stein hier", it lies on
//   a domino of every completion; called "ohne ihn schon", the position
//   with all the other marks has a completion;
// - a dead end: no completion without the marks;
// - a domino to lay: in every completion with the marks;
// - a proposed mark: on the edge of two free neighbours the player has not
//   marked, and no completion with the marks lays a domino across it;
// - several: more than one completion with the marks, the domino in one;
// - trying: exactly one completion with the marks.
// And no hint anywhere speaks for the search alone.
void HintTest::agreesWithEnumeration()
{
    QFETCH(int, rows);
    int kinds[int(THintKind::TryOut) + 1] = {};
    int rules[int(TRule::DeepAssumption) + 1] = {};
    int withMarks = 0;
    for (int n = 0; n < PositionsPerSize; ++n) {
        const std::uint32_t seed = std::uint32_t(7000 * rows + n);
        const TPlayedPosition game = PlayedGame(rows, seed);
        const TPosition& position = game.Position;
        withMarks += position.EdgeMarks.Any() ? 1 : 0;
        const QString where = QStringLiteral("seed %1: %2").arg(seed).arg(Describe(position));
        const THint hint = FindHint(position, game.Context);
        ++kinds[int(hint.Kind)];
        ++rules[int(hint.Rule)];
        const QString sentence = HintSentence(position, hint);
        const QString said = where + QStringLiteral(" said \"") + sentence + QLatin1Char('"');
        QVERIFY2(!sentence.contains(QStringLiteral("Sackgasse")) || hint.Kind == THintKind::DeadEnd, qPrintable(said));
        QVERIFY2(!sentence.contains(QStringLiteral("Jede andere Wahl")), qPrintable(said));
        for (const TCellAt cell : hint.Proof)
            QVERIFY2(std::find(hint.Outlined.begin(), hint.Outlined.end(), cell) == hint.Outlined.end(), qPrintable(said));

        if (position.FreeCells() == 0) {
            QCOMPARE(hint.Kind, THintKind::Solved);
            continue;
        }
        const std::vector<TCompletion> plain = AllCompletions(position, false);
        const std::vector<TCompletion> marked = AllCompletions(position, true);
        if (plain.empty()) {
            QVERIFY2(hint.Kind == THintKind::DeadEnd, qPrintable(said));
            continue;
        }
        if (marked.empty()) {
            QVERIFY2(hint.Kind == THintKind::WrongMark, qPrintable(said));
            QVERIFY2(position.EdgeMarks.Has(hint.Mark.Anchor, hint.Mark.Partner), qPrintable(said));
            QVERIFY2(AnchorOfPair(hint.Mark.Anchor, hint.Mark.Partner) == hint.Mark.Anchor, qPrintable(said));
            QVERIFY2(InSome(plain, hint.Mark), qPrintable(said));
            QVERIFY2(hint.Outlined == (std::vector<TCellAt>{hint.Mark.Anchor, hint.Mark.Partner}), qPrintable(said));
            if (sentence.contains(QStringLiteral("Ohne einen Stein hier")))
                QVERIFY2(InEvery(plain, hint.Mark), qPrintable(said));
            if (sentence.contains(QStringLiteral("ohne ihn schon"))) {
                TPosition fewer = position;
                fewer.EdgeMarks.Toggle(hint.Mark.Anchor, hint.Mark.Partner);
                QVERIFY2(!AllCompletions(fewer, true).empty(), qPrintable(said));
            }
            // The first mark on a domino of every completion is the one named.
            for (const auto& [a, b] : position.EdgeMarks.All())
                if (InEvery(plain, {a, b})) {
                    QVERIFY2(hint.Mark == (TPlacement{a, b}), qPrintable(said));
                    break;
                }
            continue;
        }
        switch (hint.Kind) {
        case THintKind::Lay:
            QVERIFY2(InEvery(marked, hint.Domino), qPrintable(said));
            QVERIFY2(hint.Rule == TRule::CellSingle || hint.Rule == TRule::PairSingle, qPrintable(said));
            QVERIFY2(hint.Outlined == (std::vector<TCellAt>{hint.Domino.Anchor, hint.Domino.Partner}), qPrintable(said));
            break;
        case THintKind::Marks:
            QVERIFY2(!hint.ProposedMarks.empty(), qPrintable(said));
            QVERIFY2(LevelOf(hint.Rule) >= TLevel::Mittel, qPrintable(said));
            for (const TPlacement& mark : hint.ProposedMarks) {
                const QString which = said + QStringLiteral(" proposes ") + Describe(mark);
                QVERIFY2(Free(position, mark.Anchor) && Free(position, mark.Partner) && AreNeighbours(mark.Anchor, mark.Partner),
                         qPrintable(which));
                QVERIFY2(!position.EdgeMarks.Has(mark.Anchor, mark.Partner), qPrintable(which));
                QVERIFY2(!InSome(marked, mark), qPrintable(which));
            }
            break;
        case THintKind::Several:
            QVERIFY2(marked.size() > 1, qPrintable(said));
            QVERIFY2(InSome(marked, hint.Domino), qPrintable(said));
            break;
        case THintKind::TryOut:
            QVERIFY2(marked.size() == 1, qPrintable(said));
            break;
        default:
            QFAIL(qPrintable(said + QStringLiteral(": a %1 hint on a position that can be finished").arg(KindName(hint.Kind))));
        }
    }
    qInfo("%d positions, %d with marks: solved %d, wrong mark %d, dead end %d, lay %d (cell %d, pair %d), marks %d "
          "(pair covers cell %d, cell uses pair %d, parity %d, set %d, assumption %d), several %d, try out %d",
          PositionsPerSize, withMarks, kinds[0], kinds[1], kinds[2], kinds[3], rules[1], rules[2], kinds[4], rules[3],
          rules[4], rules[5], rules[6], rules[7], kinds[5], kinds[6]);
    // The judge proves little unless the positions reach every kind it judges.
    for (const THintKind kind : {THintKind::Solved, THintKind::WrongMark, THintKind::DeadEnd, THintKind::Lay, THintKind::Marks})
        QVERIFY2(kinds[int(kind)] > 0, KindName(kind));
}

void HintTest::wholeGames_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<TLevel>("level");
    for (const int rows : {4, 5}) {
        const QByteArray size = QByteArray::number(rows + 1) + " x " + QByteArray::number(rows);
        QTest::newRow(size + " Zufall") << rows << TLevel::None;
        QTest::newRow(size + " Leicht") << rows << TLevel::Leicht;
        QTest::newRow(size + " Mittel") << rows << TLevel::Mittel;
        QTest::newRow(size + " Schwer") << rows << TLevel::Schwer;
        QTest::newRow(size + " Sehr schwer") << rows << TLevel::SehrSchwer;
    }
    // The largest board, where the plain search is too slow to judge each
    // step: the rules' own soundness test stands for it.
    QTest::newRow("10 x 9 Sehr schwer") << 9 << TLevel::SehrSchwer;
}

// New games played to the end by doing what the hint says: lay its domino,
// set its marks, or where only trying helps, try the outlined cell's
// partners. Every game ends solved with a cover the plain search accepts;
// on a puzzle with one covering that the rules rate, every hint lays a
// domino or proposes marks, never more than one way on, never trying.
void HintTest::wholeGames()
{
    QFETCH(int, rows);
    QFETCH(TLevel, level);
    const int games = level == TLevel::None ? GamesPerSize : rows > 5 ? 3 : GamesPerSize / 10;
    const bool judged = rows <= 5;
    int kinds[int(THintKind::TryOut) + 1] = {};
    int rules[int(TRule::DeepAssumption) + 1] = {};
    int played = 0;
    for (std::uint32_t seed = 1; played < games; ++seed) {
        TPlayedPosition game = NewGame(rows, seed * 2654435761u + std::uint32_t(rows));
        TPosition& position = game.Position;
        // The rated deals are chosen with the rules and checked by the plain
        // search: one covering.
        if (level != TLevel::None) {
            if (Rate(position) != level)
                continue;
            if (judged)
                QCOMPARE(AllCompletions(position, false).size(), std::size_t(1));
        }
        ++played;
        const QString where = QStringLiteral("seed %1").arg(seed);
        for (int steps = 0;; ++steps) {
            QVERIFY2(steps < 400, qPrintable(where));
            const THint hint = FindHint(position, game.Context);
            ++kinds[int(hint.Kind)];
            if (hint.Kind == THintKind::Solved)
                break;
            const QString said = where + QStringLiteral(": ") + Describe(position) + QStringLiteral(" said \"") +
                                 HintSentence(position, hint) + QLatin1Char('"');
            if (level != TLevel::None)
                QVERIFY2(hint.Kind == THintKind::Lay || hint.Kind == THintKind::Marks, qPrintable(said));
            // The rules' higher steps come up here far more than on random
            // positions; each is judged against the plain search too.
            const std::vector<TCompletion> marked = judged ? AllCompletions(position, true) : std::vector<TCompletion>{{}};
            QVERIFY2(!marked.empty(), qPrintable(said));
            if (judged && hint.Kind == THintKind::Lay)
                QVERIFY2(InEvery(marked, hint.Domino), qPrintable(said));
            for (const TPlacement& mark : hint.ProposedMarks)
                QVERIFY2(!judged || !InSome(marked, mark), qPrintable(said + QStringLiteral(" proposes ") + Describe(mark)));
            ++rules[int(hint.Rule)];
            QVERIFY2(Follow(position, hint), qPrintable(said));
        }
        QCOMPARE(position.FreeCells(), 0);
        QVERIFY(position.Available.empty());
    }
    const int hints = kinds[int(THintKind::Lay)] + kinds[int(THintKind::Marks)] + kinds[int(THintKind::Several)] +
                      kinds[int(THintKind::TryOut)];
    qInfo("%d games, %d hints: lay %d, marks %d (pair covers cell %d, cell uses pair %d, parity %d, set %d, "
          "assumption %d), several %d, try out %d (%.2f %% of the hints)", played, hints, kinds[int(THintKind::Lay)],
          kinds[int(THintKind::Marks)], rules[3], rules[4], rules[5], rules[6], rules[7], kinds[int(THintKind::Several)],
          kinds[int(THintKind::TryOut)], hints > 0 ? 100.0 * kinds[int(THintKind::TryOut)] / hints : 0.0);
    // A rated puzzle needs a rule of its own level on the way.
    if (level >= TLevel::Mittel)
        QVERIFY(std::any_of(std::begin(rules), std::end(rules), [&](const int& count) {
            return count > 0 && LevelOf(TRule(&count - rules)) == level;
        }));
    QCOMPARE(kinds[int(THintKind::Solved)], played);
}

void HintTest::extremGames_data()
{
    QTest::addColumn<QString>("code");
    // "Extrem" puzzles: the first that showed "Sehr schwer" stuck, and three
    // the generator made.
    for (const char* code : {"10x9:993885831664376484528962221793173283549859841197775662379653541158424427928667415765211339",
                             "10x9:821289833442393177566765722218979253388544371166752999599445788174116878442531963366156542",
                             "10x9:123866337114484885733555917784899465961521622443995272958774165832238677681926912469475331",
                             "10x9:983612265371465863924544442367926596799838879173553413755871614772946179811953684221385228"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// A whole "Extrem" game by hints alone: every hint lays a domino of the one
// covering the plain search finds, or proposes marks on none of its
// dominoes; never trying, and the deepest rule comes up on the way.
void HintTest::extremGames()
{
    QFETCH(QString, code);
    TPosition position = PositionOfCode(code);
    const std::vector<TCompletion> coverings = AllCompletions(position, false);
    QCOMPARE(coverings.size(), std::size_t(1));
    const TCompletion& covering = coverings.front();
    int deep = 0;
    for (int steps = 0;; ++steps) {
        QVERIFY(steps < 400);
        const THint hint = FindHint(position);
        if (hint.Kind == THintKind::Solved)
            break;
        const QString said = Describe(position) + QStringLiteral(" said \"") + HintSentence(position, hint) + QLatin1Char('"');
        QVERIFY2(hint.Kind == THintKind::Lay || hint.Kind == THintKind::Marks, qPrintable(said));
        if (hint.Kind == THintKind::Lay)
            QVERIFY2(Contains(covering, hint.Domino), qPrintable(said));
        for (const TPlacement& mark : hint.ProposedMarks)
            QVERIFY2(!Contains(covering, mark), qPrintable(said + QStringLiteral(" proposes ") + Describe(mark)));
        if (hint.Rule == TRule::DeepAssumption) {
            ++deep;
            QVERIFY2(!HintSentence(position, hint).isEmpty(), qPrintable(said));
        }
        QVERIFY2(Follow(position, hint), qPrintable(said));
    }
    QCOMPARE(position.FreeCells(), 0);
    QVERIFY(deep > 0);
}

QTEST_GUILESS_MAIN(HintTest)
#include "test_hint_model.moc"
