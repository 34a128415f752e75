// The record of steps on its own: undo and redo walk it, a new step drops
// what could have been redone, and the oldest steps go into the base once it
// is full.

#include <QTest>

#include "model/History.h"

namespace {
// A step that lays one domino at (col, 1).
TGameStep LayAt(int col)
{
    TGameStep step;
    step.Kind = TChange::Laid;
    step.Laid.push_back({{col, 1}, 'H', TColor(0x101010 * col), false});
    return step;
}
} // namespace

class HistoryModelTest : public QObject {
    Q_OBJECT
private slots:
    void stepsBackAndForth()
    {
        THistory history;
        QVERIFY(!history.CanUndo());
        QVERIFY(!history.CanRedo());
        history.Record(LayAt(1));
        history.Record(TGameStep{}); // an empty step is none
        history.Record(LayAt(2));
        QCOMPARE(history.UndoSteps(), std::size_t(2));
        QCOMPARE(history.Undo(), LayAt(2));
        QCOMPARE(history.Undo(), LayAt(1));
        QVERIFY(!history.CanUndo());
        QCOMPARE(history.Redo(), LayAt(1));
        QCOMPARE(history.RedoSteps(), std::size_t(1));
        // A new step drops the redo.
        history.Record(LayAt(5));
        QVERIFY(!history.CanRedo());
        QCOMPARE(history.Undo(), LayAt(5));
        QCOMPARE(history.Undo(), LayAt(1));
    }

    void finishedIsTheStepThatLedHere()
    {
        THistory history;
        TGameStep last = LayAt(3);
        last.Finished = true;
        history.Record(LayAt(1));
        history.Record(last);
        QVERIFY(history.Finished());
        history.Undo();
        QVERIFY(!history.Finished());
        history.Redo();
        QVERIFY(history.Finished());
    }

    void keepsTheNewestSteps()
    {
        THistory history;
        const int steps = int(THistory::MaxSteps) + 25;
        for (int i = 1; i <= steps; ++i)
            history.Record(LayAt(i));
        QCOMPARE(history.UndoSteps(), THistory::MaxSteps);
        // The 25 oldest lie in the base now, in the order they came.
        QCOMPARE(history.Base().Dominoes.size(), std::size_t(25));
        QCOMPARE(history.Base().Dominoes.front().Anchor.Col, 1);
        QCOMPARE(history.Base().Dominoes.back().Anchor.Col, 25);
        TGameStep oldest;
        while (history.CanUndo())
            oldest = history.Undo();
        QCOMPARE(oldest, LayAt(26));
    }

    // A step on the base: what leaves goes, what comes is added, marks alike.
    void applyOnTheBase()
    {
        TBase base;
        base.Dominoes = {{{1, 1}, 'H', 1, false}, {{3, 1}, 'V', 2, false}};
        base.Marks = {{{1, 2}, {2, 2}}};
        TGameStep step;
        step.TakenOff = {{{1, 1}, 'H', 1, false}};
        step.Laid = {{{1, 1}, 'V', 3, true}};
        step.MarksRemoved = {{{1, 2}, {2, 2}}};
        step.MarksSet = {{{4, 1}, {4, 2}}};
        ApplyStep(base, step);
        QCOMPARE(base.Dominoes, (std::vector<TOnBoard>{{{3, 1}, 'V', 2, false}, {{1, 1}, 'V', 3, true}}));
        QCOMPARE(base.Marks, (std::vector<TEdge>{{{4, 1}, {4, 2}}}));
    }
};

QTEST_APPLESS_MAIN(HistoryModelTest)
#include "test_history_model.moc"
