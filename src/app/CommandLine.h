// Quorvane: what the program answers on its command line, before any window.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// What to print, and the exit code when the program is to end without the game.
struct CommandLineAnswer {
    std::optional<int> exitCode;  // empty: start the game
    QByteArray out;
    QByteArray err;
    bool newGame = false;         // start with a new puzzle, not the saved game
};

// The arguments without the program name. Needs no application object, so an
// answer never waits on, or fails for, a display.
CommandLineAnswer AnswerCommandLine(const QStringList& arguments);
