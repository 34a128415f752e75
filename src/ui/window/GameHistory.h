#pragma once
// Undo and redo for the window: every change to the game is recorded as a
// whole state, Ctrl+Z goes back and Ctrl+Y or Ctrl+Shift+Z forward, from
// anywhere in the window. A new puzzle starts a new history.

#include <QObject>
#include <functional>

#include "model/History.h"

class QWidget;
class TGame;

class TGameHistory final : public QObject {
    Q_OBJECT
public:
    // Shows a state kept here: the window's step, which repaints; finished:
    // congratulate again; back and step: the way and the change it retakes.
    using Restorer = std::function<void(const TGameState& state, bool finished, bool back, TChange step)>;

    // The keys are shortcuts of parent, the window.
    TGameHistory(TGame& game, Restorer restore, QWidget* parent);

    // Each does nothing when there is no step to take.
    void Undo();
    void Redo();

    const THistory& Steps() const { return history_; }

signals:
    // Just before a step back or forward is restored: which way, and the
    // change it takes back or makes again.
    void Stepping(bool back, TChange change);
    // Undo or redo with no step to take.
    void NoStep(bool back);

private:
    const TGame& game_;
    Restorer restore_;
    THistory history_;
};
