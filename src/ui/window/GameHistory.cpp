/*
 * Keeps an undo history in step with the window: a dealt puzzle starts it, later changes are
 * recorded, and two shortcuts walk it back and forth. A step is first announced by a signal, then
 * taken in the history, then put on the window. With no step left, only NoStep goes out and the
 * board stays.
 */
#include "ui/window/GameHistory.h"

#include <QShortcut>

#include "ui/window/U_Quorvane.h"

namespace {
// The keys everyone knows, and the platform's own where it has others.
QList<QKeySequence> Keys(std::initializer_list<QKeySequence> common, QKeySequence::StandardKey standard)
{
    // The common keys come first; a platform key already among them is not added twice.
    QList<QKeySequence> keys(common);
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}
} // namespace

TGameHistory::TGameHistory(Tdomi& window) : QObject(&window), w(window)
{
    connect(&w, &Tdomi::PuzzleDealt, this, [this] { history_.Start(w.State()); });
    // The flag passed to Record() is true only when a laid domino leaves no free cell. A board
    // filled by another kind of change, such as TChange::Solution, passes false.
    connect(&w, &Tdomi::GameChanged, this, [this](TChange change) {
        // A restored state is the present already.
        if (change != TChange::Restored)
            history_.Record(w.State(), change == TChange::Laid && w.Position().FreeCells() == 0, change);
    });

    auto* undo = new QShortcut(&w);
    undo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    // Works wherever the focus is within the window, not just on one control.
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, &TGameHistory::Undo);

    auto* redo = new QShortcut(&w);
    redo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                       QKeySequence::Redo));
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, this, &TGameHistory::Redo);
}

void TGameHistory::Undo()
{
    if (!history_.CanUndo()) {
        emit NoStep(true);
        return;
    }
    // Must come before Undo(): the kind of change is read while the history still stands at it,
    // and directly connected listeners still find the old board.
    emit Stepping(true, history_.Change());
    Restore(history_.Undo());
}

void TGameHistory::Redo()
{
    if (!history_.CanRedo()) {
        emit NoStep(false);
        return;
    }
    // As in Undo(), announced before the history moves; the change ahead is the one named.
    emit Stepping(false, history_.NextChange());
    Restore(history_.Redo());
}

void TGameHistory::Restore(const TGameState& state)
{
    // Finished() is asked after the history has moved, so it speaks of the state being restored,
    // not the one left.
    w.RestoreState(state, history_.Finished());
}
