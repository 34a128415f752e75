// The game object's steps on a hand-made 5 x 4 puzzle: what each step changes,
// the one change it returns and tells, and the game after it, all written out.

#include <QStringList>
#include <algorithm>
#include <QTest>

#include "CountingRandom.h"
#include "PlayedGames.h"
#include "model/Game.h"

namespace {
// The dealt tiling: two upright dominoes in every column.
//   row 1:  1 2 3 4 4
//   row 2:  1 2 2 1 3
//   row 3:  2 3 3 4 4
//   row 4:  1 1 3 2 4
constexpr int Numbers[4][5] = {{1, 2, 3, 4, 4}, {1, 2, 2, 1, 3}, {2, 3, 3, 4, 4}, {1, 1, 3, 2, 4}};
// A cell holds this colour when no domino covers it. The tests compare with it to tell a coloured
// half from a free cell, so it has to match the colour the game gives back on a take-off.
constexpr TColor Background = 0xF0FFFF;

// The puzzle above started on the game, its set in the order the lists show.
void Deal(TGame& game)
{
    TPuzzleData puzzle;
    puzzle.Rows = 4;
    // The numbers go in row by row, so the first five entries are row 1 and the list ends with 20
    // entries.
    for (const auto& row : Numbers)
        puzzle.Numbers.insert(puzzle.Numbers.end(), std::begin(row), std::end(row));
    // Columns and rows count from 1, and the upper cell comes first. Going column by column yields
    // the pairs 11 21 22 31 32 33 41 42 43 44: column 1 holds 1-1 in rows 1 and 2 and 2-1 in rows
    // 3 and 4. AllLabels expects this same order.
    for (std::int32_t c = 1; c <= 5; ++c)
        for (std::int32_t top : {1, 3})
            puzzle.Tiling.push_back({{c, top}, {c, top + 1}});
    // QVERIFY leaves the function it stands in with a bare return, so this helper has to be void.
    // Starting the puzzle is itself a change, which listeners added earlier are told of.
    QVERIFY(game.StartPuzzle(puzzle).Changed());
}

// Reads "column,row", column first: "5,3" is column 5, row 3, where the puzzle has a 4.
TCellAt Cell(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return {parts.at(0).toInt(), parts.at(1).toInt()};
}

// A pair as its two digits, larger first: "43".
QString Digits(std::int32_t a, std::int32_t b)
{
    return QStringLiteral("%1%2").arg(std::max(a, b)).arg(std::min(a, b));
}

// One word per domino: anchor cell, direction letter, digits. Because the larger digit comes
// first, the text does not tell which half lies on the anchor: "1,1H21" has the 1 on its anchor
// and the 2 beside it. The order of the list is kept, so an expected text checks that order too.
QString Dominoes(const std::vector<TLaidDomino>& dominoes)
{
    QStringList parts;
    for (const TLaidDomino& d : dominoes)
        parts << QStringLiteral("%1,%2%3%4")
                     .arg(d.Anchor.Col)
                     .arg(d.Anchor.Row)
                     .arg(QChar::fromLatin1(d.Dir))
                     .arg(Digits(d.AnchorValue, d.PartnerValue));
    // An empty list joins to an empty string, which is how the table writes "nothing laid" or
    // "nothing taken off".
    return parts.join(QLatin1Char(' '));
}

// Writes the two ends in the order the edge holds them. An expected "1,1-2,1" therefore also
// checks that the left or upper cell comes first, whichever way round the step named the cells.
QString Marks(const std::vector<TEdge>& edges)
{
    QStringList parts;
    for (const auto& [a, b] : edges)
        parts << QStringLiteral("%1,%2-%3,%4").arg(a.Col).arg(a.Row).arg(b.Col).arg(b.Row);
    return parts.join(QLatin1Char(' '));
}

// The set in its order: a pair still to lay by its digits, "_" where the
// player laid it, "0" where the shown solution did.
QString Available(const TGame& game)
{
    QStringList parts;
    for (std::size_t i = 0; i < game.SetPlaces().size(); ++i) {
        // SetPlaces() and Set() are read with the same index: entry i of one tells where pair i of
        // the other is.
        const TSetPlace place = game.SetPlaces()[i];
        parts << (place == TSetPlace::Laid    ? QStringLiteral("_")
                  : place == TSetPlace::Shown ? QStringLiteral("0")
                                              : Digits(game.Set()[i].A, game.Set()[i].B));
    }
    return parts.join(QLatin1Char(' '));
}

// The laid dominoes by their digits, ascending, each with its anchor cell as
// Rows x column + row - 1.
QString Used(const TGame& game)
{
    QStringList parts;
    // With 4 rows, a domino anchored at 1,1 gives 4 x 1 + 1 - 1 = 4, and one at 5,3 gives 4 x 5 +
    // 3 - 1 = 22.
    for (const TLaidDomino& d : game.Position().Laid)
        parts << QStringLiteral("%1#%2").arg(Digits(d.AnchorValue, d.PartnerValue)).arg(game.Position().Rows * d.Anchor.Col + d.Anchor.Row - 1);
    // Sorting as text gives ascending pairs because both values are single digits. A pair lies on
    // the board at most once, so the part after "#" does not decide the order.
    parts.sort();
    return parts.join(QLatin1Char(' '));
}

// Runs one step of a script: "lay 1,1 2,1", "off 2,1", "mark 1,1 1,2",
// "marks 1,1-1,2 3,1-4,1" (several at once), "reset", "solution", or "undo"
// (the game's own, which must bring back the state before the step before it).
TGameChange Run(TGame& game, const QString& step, std::vector<TGameState>& states)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString& verb = words.at(0);
    TGameChange change;
    // Taken before the step runs, since afterwards the old state can no longer be read from the
    // game. A later "undo" is measured against it.
    const TGameState before = game.State();
    if (verb == QLatin1String("lay"))
        change = game.Lay(Cell(words.at(1)), Cell(words.at(2)));
    else if (verb == QLatin1String("off"))
        change = game.TakeOff(Cell(words.at(1)));
    else if (verb == QLatin1String("mark"))
        change = game.ToggleMark(Cell(words.at(1)), Cell(words.at(2)));
    else if (verb == QLatin1String("marks")) {
        std::vector<TPlacement> marks;
        // Starts at 1 to skip the verb. The marks are gathered first and handed over in one call,
        // so they make one change and one undo takes them all back.
        for (int i = 1; i < words.size(); ++i) {
            const QStringList cells = words.at(i).split(QLatin1Char('-'));
            marks.push_back({Cell(cells.at(0)), Cell(cells.at(1))});
        }
        change = game.SetMarks(marks);
    } else if (verb == QLatin1String("reset"))
        change = game.Reset();
    else if (verb == QLatin1String("solution"))
        change = game.ShowSolution();
    else if (verb == QLatin1String("undo")) {
        // Copied, not referenced, because pop_back destroys the element. An "undo" needs an
        // earlier step in the script, as back() on an empty vector is undefined.
        const TGameState back = states.back();
        states.pop_back();
        change = game.Undo();
        // The board, both lists, the count and the marks as they were.
        const TGameState now = game.State();
        // These parts are compared whole; the board follows cell by cell because not all of a cell
        // has to match.
        bool same = now.Set == back.Set && now.Placed == back.Placed && now.EdgeMarks == back.EdgeMarks;
        for (std::int32_t c = 1; c <= game.Position().Cols; ++c)
            for (std::int32_t r = 1; r <= game.Position().Rows; ++r) {
                const TCell& x = now.Board[c][r];
                const TCell& y = back.Board[c][r];
                // The domino number counts only on an occupied cell. What a free cell keeps there
                // may differ after an undo without failing the test.
                same = same && x.Occupied == y.Occupied && x.Dir == y.Dir && x.Color == y.Color &&
                       x.Value == y.Value && (!x.Occupied || x.DominoNo == y.DominoNo);
            }
        // Called directly because QVERIFY's bare return would not compile in a function that
        // returns a value. A failure is recorded against the running test, but Run carries on.
        QTest::qVerify(same, "same", "undo brings the state before the step back", __FILE__, __LINE__);
        // Leaves before the push below, so a second "undo" meets the next older state: after steps
        // a and b, "undo;undo" compares with the state before b, then with the one before a.
        return change;
    }
    // One state goes in per step, even for a step the game refused. The scripts that undo
    // therefore use only steps that change the game, which keeps this stack level with the game's
    // own.
    states.push_back(before);
    return change;
}

const QString AllLabels = QStringLiteral("11 21 22 31 32 33 41 42 43 44");
// The anchors of the dealt tiling by the formula in Used: column 1 gives 4 and 6, column 2 gives 8
// and 10, up to 20 and 22 in column 5.
const QString SolutionUsed = QStringLiteral("11#4 21#6 22#8 31#10 32#12 33#14 41#16 42#18 43#20 44#22");
const QString SolutionLaid =
    QStringLiteral("1,1V11 1,3V21 2,1V22 2,3V31 3,1V32 3,3V33 4,1V41 4,3V42 5,1V43 5,3V44");
// The dealt tiling as ten lays. The second names its lower cell first, and the domino still
// anchors at 1,3. Nine lays are preparation; only the last one, 5,3 5,4, is measured.
const QString WholeSolution = QStringLiteral(
    "lay 1,1 1,2;lay 1,4 1,3;lay 2,1 2,2;lay 2,3 2,4;lay 3,1 3,2;lay 3,3 3,4;lay 4,1 4,2;lay 4,3 4,4;lay 5,1 5,2;"
    "lay 5,3 5,4");
} // namespace

// The table test covers the steps and what they return. The other tests cover what a table row
// cannot show: colours, listener order, snapshots and resuming. The random source is declared
// before the game because the game goes on drawing from it.
class GameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before steps() because of the _data suffix, then runs steps() once per
    // row. The values streamed into a row must follow the columns in order and type, which is why
    // the kinds are cast to int.
    void steps_data()
    {
        QTest::addColumn<QString>("script"); // steps before the last, then the last, split by ';'
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("laid");
        QTest::addColumn<QString>("takenOff");
        QTest::addColumn<QString>("marksSet");
        QTest::addColumn<QString>("marksRemoved");
        // Compared only when the step changed something; in the refused rows the value here has no
        // effect.
        QTest::addColumn<bool>("complete");
        // Tells why a lay was refused: true only when the pair is already on the board, false for
        // a wrong cell or a covered one. It is compared in changed and refused rows alike.
        QTest::addColumn<bool>("notAvailable");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("used");
        // The counts hang together: a laid domino covers 2 of the 20 cells and uses 1 of the 10
        // pairs. Two placed means 16 free cells and 8 pairs left.
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("freeCells");
        QTest::addColumn<int>("pairsLeft");
        QTest::addColumn<int>("marks");

        const int laid = int(TChange::Laid);
        const int none = int(TChange::None);
        // Cells 1,1 and 2,1 show 1 and 2, so the pair is 2-1, second in the set: its label becomes
        // "_" and its anchor number is 4.
        QTest::newRow("lay across") << "lay 1,1 2,1" << laid << "1,1H21" << "" << "" << "" << false << false
                                    << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18 << 9 << 0;
        QTest::newRow("lay leftwards: the left cell anchors")
            << "lay 2,1 1,1" << laid << "1,1H21" << "" << "" << "" << false << false << "11 _ 22 31 32 33 41 42 43 44"
            << "21#4" << 1 << 18 << 9 << 0;
        QTest::newRow("lay upwards: the upper cell anchors")
            << "lay 1,2 1,1" << laid << "1,1V11" << "" << "" << "" << false << false << "_ 21 22 31 32 33 41 42 43 44"
            << "11#4" << 1 << 18 << 9 << 0;
        QTest::newRow("used list sorted") << "lay 5,3 5,4;lay 1,1 1,2" << laid << "1,1V11" << "" << "" << "" << false
                                          << false << "_ 21 22 31 32 33 41 42 43 _" << "11#4 44#22" << 2 << 16 << 8
                                          << 0;
        QTest::newRow("not neighbours") << "lay 1,1 3,1" << none << "" << "" << "" << "" << false << false << AllLabels
                                        << "" << 0 << 20 << 10 << 0;
        // The two cells would make 1-1, which is still to be laid, so only the covered cell 1,1
        // can be the reason and notAvailable stays false.
        QTest::newRow("onto a domino") << "lay 1,1 2,1;lay 1,2 1,1" << none << "" << "" << "" << "" << false << false
                                       << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18 << 9 << 0;
        // Cells 1,4 and 2,4 are free neighbours, but both show 1 and the pair 1-1 already lies in
        // column 1. This is the one refusal that sets notAvailable.
        QTest::newRow("pair on the board already")
            << "lay 1,1 1,2;lay 1,4 2,4" << none << "" << "" << "" << "" << false << true
            << "_ 21 22 31 32 33 41 42 43 44" << "11#4" << 1 << 18 << 9 << 0;
        QTest::newRow("take off by its partner")
            << "lay 1,1 2,1;off 2,1" << int(TChange::TakenOff) << "" << "1,1H21" << "" << "" << false << false
            << AllLabels << "" << 0 << 20 << 10 << 0;
        QTest::newRow("take off a free cell") << "off 3,3" << none << "" << "" << "" << "" << false << false
                                              << AllLabels << "" << 0 << 20 << 10 << 0;
        QTest::newRow("mark set") << "mark 2,1 1,1" << int(TChange::EdgeMark) << "" << "" << "1,1-2,1" << "" << false
                                  << false << AllLabels << "" << 0 << 20 << 10 << 1;
        QTest::newRow("mark removed") << "mark 1,1 1,2;mark 1,2 1,1" << int(TChange::EdgeMark) << "" << "" << ""
                                      << "1,1-1,2" << false << false << AllLabels << "" << 0 << 20 << 10 << 0;
        // One covered cell is enough to refuse the mark, although 1,2 is free.
        QTest::newRow("mark beside a domino") << "lay 1,1 2,1;mark 1,1 1,2" << none << "" << "" << "" << "" << false
                                              << false << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18 << 9
                                              << 0;
        QTest::newRow("mark off the board") << "mark 5,1 6,1" << none << "" << "" << "" << "" << false << false
                                            << AllLabels << "" << 0 << 20 << 10 << 0;
        // Only the missing marks between free neighbours count, each named by
        // its left or upper cell; the rest are passed over.
        QTest::newRow("marks set together")
            << "mark 4,1 4,2;lay 1,1 2,1;marks 3,1-3,2 2,2-1,2 4,1-4,2 1,1-1,2 5,1-6,1 1,3-3,3"
            << int(TChange::EdgeMark) << "" << "" << "3,1-3,2 1,2-2,2" << "" << false << false
            << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18 << 9 << 3;
        QTest::newRow("marks all there already") << "mark 4,1 4,2;marks 4,2-4,1" << none << "" << "" << "" << ""
                                                 << false << false << AllLabels << "" << 0 << 20 << 10 << 1;
        // The mark at 4,1-4,2 was there before the joint step, so that step did not set it and its
        // undo leaves it: two marks go, one stays.
        QTest::newRow("undo marks set together: all at once")
            << "mark 4,1 4,2;marks 1,1-1,2 4,1-4,2 2,3-3,3;undo" << int(TChange::Restored) << "" << "" << ""
            << "1,1-1,2 2,3-3,3" << false << false << AllLabels << "" << 0 << 20 << 10 << 1;
        // The marks touching the covered cells 1,1 and 2,1 go with the lay and are reported in the
        // same change. The one at 4,1-4,2 touches neither and stays.
        QTest::newRow("a lay takes the marks around it")
            << "mark 1,1 1,2;mark 4,1 4,2;mark 2,2 2,1;lay 1,1 2,1" << laid << "1,1H21" << "" << ""
            << "1,1-1,2 2,1-2,2" << false << false << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18 << 9 << 1;
        QTest::newRow("reset") << "lay 1,1 2,1;mark 4,1 4,2;lay 3,1 3,2;reset" << int(TChange::Reset) << ""
                               << "1,1H21 3,1V32" << "" << "4,1-4,2" << false << false << AllLabels << "" << 0 << 20
                               << 10 << 0;
        // The player's 2-1 lies across the solution's dominoes, so it comes off and the pair is
        // laid again at 1,3. The change reports both.
        QTest::newRow("solution") << "lay 1,1 2,1;solution" << int(TChange::Solution) << SolutionLaid << "1,1H21"
                                  << "" << "" << true << false << "0 0 0 0 0 0 0 0 0 0" << SolutionUsed << 10 << 0
                                  << 0 << 0;
        // The domino at 3,3 already lies where the solution has it, so it is not reported as laid
        // and only nine are. Its place in the set still turns from "_" to "0".
        QTest::newRow("solution with one of its dominoes laid")
            << "lay 3,3 3,4;solution" << int(TChange::Solution)
            << "1,1V11 1,3V21 2,1V22 2,3V31 3,1V32 4,1V41 4,3V42 5,1V43 5,3V44" << "" << "" << "" << true << false
            << "0 0 0 0 0 0 0 0 0 0" << SolutionUsed << 10 << 0 << 0 << 0;
        // Names the lower half, and the domino is reported by its anchor 4,1. The other nine keep
        // their "0", and the board is no longer complete.
        QTest::newRow("take off from the solution")
            << "solution;off 4,2" << int(TChange::TakenOff) << "" << "4,1V41" << "" << "" << false << false
            << "0 0 0 0 0 0 41 0 0 0" << "11#4 21#6 22#8 31#10 32#12 33#14 42#18 43#20 44#22" << 9 << 2 << 1 << 0;
        QTest::newRow("last lay completes") << WholeSolution << laid << "5,3V44" << "" << "" << "" << true << false
                                            << "_ _ _ _ _ _ _ _ _ _" << SolutionUsed << 10 << 0 << 0 << 0;
        QTest::newRow("undo a lay") << "lay 1,1 2,1;lay 3,1 3,2;undo" << int(TChange::Restored) << "" << "3,1V32"
                                    << "" << "" << false << false << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1
                                    << 18 << 9 << 0;
        // The first undo lays the domino again; the second, which is measured, takes back the
        // second toggle. That toggle had removed the mark, so undoing it reports a mark set.
        QTest::newRow("undo a take-off, marks and all")
            << "mark 4,1 4,2;lay 1,1 2,1;mark 4,1 4,2;off 1,1;undo;undo" << int(TChange::Restored) << "" << ""
            << "4,1-4,2" << "" << false << false << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18 << 9 << 1;
        QTest::newRow("undo a reset") << "lay 1,1 2,1;reset;undo" << int(TChange::Restored) << "1,1H21" << "" << ""
                                      << "" << false << false << "11 _ 22 31 32 33 41 42 43 44" << "21#4" << 1 << 18
                                      << 9 << 0;
    }

    void steps()
    {
        QFETCH(QString, script);
        QFETCH(int, kind);
        QFETCH(QString, laid);
        QFETCH(QString, takenOff);
        QFETCH(QString, marksSet);
        QFETCH(QString, marksRemoved);
        QFETCH(bool, complete);
        QFETCH(bool, notAvailable);
        QFETCH(QString, available);
        QFETCH(QString, used);
        QFETCH(int, placed);
        QFETCH(int, freeCells);
        QFETCH(int, pairsLeft);
        QFETCH(int, marks);

        CountingRandom random(7);
        TGame game(random);
        std::vector<TGameChange> told;
        game.Listen([&told](const TGameChange& change) { told.push_back(change); });
        Deal(game);
        std::vector<TGameState> states;
        const QStringList steps = script.split(QLatin1Char(';'));
        // Runs all steps but the last. A script of one step skips the loop.
        for (int i = 0; i + 1 < steps.size(); ++i)
            Run(game, steps[i], states);

        // The listener was added before the deal, so it has heard the deal and the preparing
        // steps. Only what the last step tells may remain.
        told.clear();
        // Holding the shared pointer keeps the old position alive, so the comparisons below can
        // ask for the very same object.
        const std::shared_ptr<const TPosition> before = game.SharedPosition();
        // PositionBuilds is a running count, so only its difference across the step means
        // anything.
        const long builds = PositionBuilds();
        const TGameChange change = Run(game, steps.back(), states);

        QCOMPARE(int(change.Kind), kind);
        QCOMPARE(Dominoes(change.Laid), laid);
        QCOMPARE(Dominoes(change.TakenOff), takenOff);
        QCOMPARE(Marks(change.MarksSet), marksSet);
        QCOMPARE(Marks(change.MarksRemoved), marksRemoved);
        QCOMPARE(change.NotAvailable, notAvailable);
        QCOMPARE(Available(game), available);
        QCOMPARE(Used(game), used);
        QCOMPARE(game.Placed(), placed);
        QCOMPARE(game.Position().FreeCells(), freeCells);
        QCOMPARE(int(game.Position().Available.size()), pairsLeft);
        QCOMPARE(game.Position().EdgeMarks.Count(), marks);

        if (change.Changed()) {
            QCOMPARE(change.Complete, complete);
            // Told once, the very value returned; built once, from the game.
            QCOMPARE(told.size(), std::size_t(1));
            QCOMPARE(Dominoes(told[0].Laid), laid);
            // Shared pointers compare by address: the listener got the same position object as the
            // caller, not an equal one.
            QCOMPARE(told[0].After, change.After);
            QCOMPARE(change.Before, before);
            QCOMPARE(change.After, game.SharedPosition());
            // Checked after all the reads above, so it also shows that reading Position()
            // repeatedly builds nothing more.
            QCOMPARE(PositionBuilds(), builds + 1);
            QCOMPARE(int(change.After->Laid.size()), placed);
        } else {
            // Nothing changed: nothing told, nothing built.
            QVERIFY(told.empty());
            QCOMPARE(game.SharedPosition(), before);
            QCOMPARE(PositionBuilds(), builds);
        }
    }

    // The position handed on reads the board as it lies: numbers, cover, pairs.
    void positionAfterALay()
    {
        CountingRandom random(7);
        TGame game(random);
        Deal(game);
        // The lower cell is named first, but the domino anchors at 4,1. The cells show 1 and 4,
        // and 4-1 is seventh in the set, hence the index 6 counted from 0.
        const TGameChange change = game.Lay({4, 2}, {4, 1});
        const TPosition& after = *change.After;
        QCOMPARE(after.Number({4, 1}), 4);
        QCOMPARE(after.Number({5, 4}), 4);
        QVERIFY(after.IsCovered({4, 2}));
        QVERIFY(!after.IsCovered({5, 2}));
        QCOMPARE(after.DominoOn({4, 2})->Anchor, (TCellAt{4, 1}));
        QCOMPARE(after.DominoOn({4, 2})->SetIndex, 6);
        QVERIFY(!after.IsAvailable(1, 4));
        QVERIFY(after.IsAvailable(4, 2));
        // The earlier position is not altered by the lay: the cell is still free there and all ten
        // pairs are left.
        QVERIFY(!change.Before->IsCovered({4, 2}));
        QCOMPARE(change.Before->Available.size(), std::size_t(10));
    }

    // A new domino gets its colour with the step, as the renderer would draw it,
    // so a state kept for undo brings the same colour back.
    void layColoursTheDomino()
    {
        CountingRandom random(7);
        TGame game(random);
        Deal(game);
        // Dealing may have drawn already, so the draws are counted from here.
        const int draws = random.Draws();
        game.Lay({2, 2}, {3, 2});
        // A lay draws exactly three numbers. The same total at the end shows that the take-off
        // draws none, which matters because extra draws would shift what a seed produces later.
        QCOMPARE(random.Draws(), draws + 3);
        QVERIFY(game.State().Board[2][2].Color != Background);
        QCOMPARE(game.State().Board[3][2].Color, game.State().Board[2][2].Color);
        game.TakeOff({3, 2});
        QCOMPARE(game.State().Board[2][2].Color, Background);
        QCOMPARE(random.Draws(), draws + 3);
    }

    // Listeners hear in the order they came; the laid order follows the lays.
    void listenersAndLaidOrder()
    {
        CountingRandom random(7);
        TGame game(random);
        QStringList heard;
        game.Listen([&heard](const TGameChange& c) { heard << QStringLiteral("first %1").arg(int(c.Kind)); });
        game.Listen([&heard](const TGameChange& c) { heard << QStringLiteral("second %1").arg(int(c.Kind)); });
        Deal(game);
        game.Lay({5, 3}, {5, 4});
        game.Lay({1, 1}, {2, 1});
        game.Lay({3, 3}, {3, 4});
        game.TakeOff({2, 1});
        // The first pair is the deal, kind 6; then come three lays, kind 0, and one take-off, kind
        // 1. Both listeners hear one change before either hears the next.
        QCOMPARE(heard, (QStringList{"first 6", "second 6", "first 0", "second 0", "first 0", "second 0", "first 0",
                                     "second 0", "first 1", "second 1"}));
        // Taking off the middle domino closes the gap and leaves the other two in the order they
        // were laid. The outer parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(game.LaidOrder(), (std::vector<TPlacement>{{{5, 3}, {5, 4}}, {{3, 3}, {3, 4}}}));
        game.Reset();
        QVERIFY(game.LaidOrder().empty());
    }

    // A snapshot shares the steps with the game, yet stays the record it was
    // taken of while the game goes on: undo, redo, new steps that drop the
    // redo, a new puzzle, and more steps than the record keeps.
    void snapshotsStayAsTaken()
    {
        ClockRandom random(81);
        TGame game(random);
        game.NewGame(5, TLevel::None);
        // The walk has its own source, so the numbers the game draws for colours or puzzles do not
        // shift the choice of steps.
        ClockRandom walk(82);
        std::vector<std::pair<TGameSnapshot, TGameRecord>> taken;
        for (int i = 0; i < 2400; ++i) {
            if (i == 1200)
                game.NewGame(6, TLevel::None);
            RandomStep(game, walk);
            // Taken at i = 0, 97, 194 up to 2328, which makes 25 pairs: 13 before the new puzzle
            // at 1200 and 12 after it. The full record beside each snapshot is what it must still
            // give at the end.
            if (i % 97 == 0)
                taken.emplace_back(game.Snapshot(), game.Record());
        }
        QVERIFY(game.UndoSteps() + game.RedoSteps() > 0);
        // Compared only after the whole walk, so the snapshots have lived through all later steps.
        for (const auto& [snapshot, record] : taken)
            QVERIFY(snapshot.Record() == record);
        QVERIFY(game.Snapshot().Record() == game.Record());
    }
    // No domino lies in the free cells' colour: the picture would show a
    // free cell where the record has a domino. A record with one, in its
    // base or its steps, does not resume, and the game stays as it was.
    void noDominoInTheBackground_data()
    {
        QTest::addColumn<bool>("inBase");
        QTest::newRow("laid by a step") << false;
        QTest::newRow("in the record's base") << true;
    }
    void noDominoInTheBackground()
    {
        QFETCH(bool, inBase);
        CountingRandom random(7);
        TGame game(random);
        Deal(game);
        QVERIFY(game.Lay({1, 1}, {1, 2}).Changed());
        QVERIFY(game.Lay({2, 1}, {2, 2}).Changed());
        for (const TLaidDomino& domino : game.Position().Laid)
            QVERIFY(domino.Color != Background);
        TGameRecord record = game.Record();
        // The untouched record must resume first; otherwise the refusal below could have some
        // other cause than the colour.
        QVERIFY(game.Resume(record));
        if (inBase) {
            // The added domino covers 3,1 and 3,2, which the two lays leave free, and its pair 3-2
            // is unused. Only its colour can make the record fail.
            record.Base.Dominoes.push_back({{3, 1}, 'V', Background, false});
        } else {
            // Makes sure there is a second step before Steps[1] is changed.
            QCOMPARE(record.Steps.size(), std::size_t(2));
            record.Steps[1].Laid[0].Color = Background;
        }
        const TGameState before = game.State();
        QVERIFY(!game.Resume(record));
        // A refused record must leave no part of itself behind, so the whole state is compared.
        QVERIFY(game.State() == before);
        // The same record with a colour of its own resumes.
        (inBase ? record.Base.Dominoes.back().Color : record.Steps[1].Laid[0].Color) = 0x404040;
        // Only the colour was replaced since the refusal, which proves that the rest of the record
        // was acceptable.
        QVERIFY(game.Resume(record));
    }
};

// Supplies a main without an application object. The .moc include after it is needed because a
// class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(GameTest)
#include "test_game.moc"
