#pragma once
// Undo and redo by keys: Ctrl+Z goes back, Ctrl+Y or Ctrl+Shift+Z forward,
// from anywhere in the window, each the game's own step.

class QWidget;
class TGame;

// The keys become shortcuts of window.
void AddUndoKeys(QWidget& window, TGame& game);
