// The history on its own: steps, the redo that a new step drops, and its bound.

#include <QTest>

#include "model/History.h"

namespace {
TGameState StateWithPlaced(int placed)
{
    TGameState state;
    state.Placed = placed;
    return state;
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
        history.Start(StateWithPlaced(0));
        history.Record(StateWithPlaced(1));
        history.Record(StateWithPlaced(1));
        history.Record(StateWithPlaced(2));
        QCOMPARE(history.UndoSteps(), std::size_t(2));
        QCOMPARE(history.Undo().Placed, 1);
        QCOMPARE(history.Undo().Placed, 0);
        QVERIFY(!history.CanUndo());
        QCOMPARE(history.Redo().Placed, 1);
        QCOMPARE(history.RedoSteps(), std::size_t(1));
        // The present again is no step and keeps the redo.
        history.Record(StateWithPlaced(1));
        QCOMPARE(history.RedoSteps(), std::size_t(1));
        history.Record(StateWithPlaced(5));
        QVERIFY(!history.CanRedo());
        QCOMPARE(history.Undo().Placed, 1);
    }

    void keepsTheNewestSteps()
    {
        THistory history;
        history.Start(StateWithPlaced(0));
        const int steps = int(THistory::MaxSteps) + 25;
        for (int i = 1; i <= steps; ++i)
            history.Record(StateWithPlaced(i));
        QCOMPARE(history.UndoSteps(), THistory::MaxSteps);
        const TGameState* oldest = nullptr;
        while (history.CanUndo())
            oldest = &history.Undo();
        QVERIFY(oldest);
        QCOMPARE(oldest->Placed, steps - int(THistory::MaxSteps));
    }
};

QTEST_APPLESS_MAIN(HistoryModelTest)
#include "test_history_model.moc"
