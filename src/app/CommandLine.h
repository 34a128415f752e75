// Quorvane: what the program answers on its command line, before any window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the arguments ask for.
struct CommandLine {
    enum Kind { Play, Help, Version, Refused, UnknownLanguage } kind = Play;
    QString language;  // --language's value, empty without it
    bool newGame = false;  // --new-game: a new puzzle, not the saved game
    QString offender;  // Refused: the first argument as typed that is not understood
};

// The arguments without the program name. Needs no application object.
CommandLine ParseCommandLine(const QStringList& arguments);

// What to print, and the exit code when the program is to end without the game.
struct CommandLineAnswer {
    std::optional<int> exitCode;  // empty: start the game
    QByteArray out;
    QByteArray err;
    bool newGame = false;         // start with a new puzzle, not the saved game
};

// In the language installed; needs no display.
CommandLineAnswer AnswerCommandLine(const CommandLine& line);
