#pragma once
// The game a window shows, read through the session's public calls only:
// nothing here can change it. A test changes the game as a player does, by
// input to the window, or, where it is about the session, through the
// session's own game.

#include "model/Cells.h"
#include "model/Game.h"
#include "model/Position.h"
#include "ui/window/MainWindow.h"

inline const TGame& ShownGame(TMainWindow& window) { return window.Session().Game(); }

// The position as of the game's last change.
inline const TPosition& ShownPosition(TMainWindow& window) { return ShownGame(window).Position(); }

// The board as the game holds it, border ring included (a copy).
inline TBoard ShownBoard(TMainWindow& window) { return ShownGame(window).State().Board; }
