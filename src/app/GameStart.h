#pragma once
// How every start of the game makes its window: the application named as the
// game, and the first game the saved one resumed. The program's entry and
// the soak that kills and restarts the game both start it this way.

#include "ui/window/MainWindow.h"

class TGameStore;

// The title that captions the message boxes, the desktop entry the window
// belongs to, and the application's name, which names the data folder the
// game is kept in. Before the store is made: its file lies in that folder.
void NameApplication();

// The window's starter: the saved game resumed when it is unfinished, else a
// new puzzle of its size and level (newGame: a new puzzle in any case); saved
// after every step from then on. The store must outlive the window.
TMainWindow::Starter ResumeSavedGame(TGameStore& store, bool newGame);
