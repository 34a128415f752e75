#pragma once
// Undo and redo for the window: every change to the game is recorded as a
// whole state, Ctrl+Z goes back and Ctrl+Y or Ctrl+Shift+Z forward, from
// anywhere in the window. A new puzzle starts a new history.

#include <QObject>

#include "model/History.h"

class Tdomi;

class TGameHistory final : public QObject {
    Q_OBJECT
public:
    explicit TGameHistory(Tdomi& window);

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
    void Restore(const TGameState& state);

    Tdomi& w;
    THistory history_;
};
