// Quorvane: what the program answers on its command line, before any window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "model/Code.h"
#include "model/Date.h"
#include "model/Rules.h"

// --generate N [--size CxR] [--level KEY] [--pdf FILE]
struct GenerateRequest {
    int Count = 0;
    std::int32_t Rows = 5;          // 6 x 5
    TLevel Level = TLevel::None;    // zufall
    QString Pdf;                    // empty: no sheet
};

// What to print, and the exit code when the program is to end without the game.
struct CommandLineAnswer {
    std::optional<int> exitCode;  // empty: start the game, or generate
    QByteArray out;
    QByteArray err;
    bool newGame = false;         // start with a new puzzle, not the saved game
    std::optional<TCodeCheck> puzzle;        // --puzzle: the game starts with it
    std::optional<GenerateRequest> generate; // --generate: codes, no window
    std::optional<TDate> daily;              // --puzzle-of-the-day: puzzle is that date's
};

// The arguments without the program name. Needs no application object, so an
// answer never waits on, or fails for, a display.
CommandLineAnswer AnswerCommandLine(const QStringList& arguments);

// A refusal of the command line: one line on standard error, exit code 2.
CommandLineAnswer Refusal(const QString& line);

// --language de|en: the game's language, read before every other argument
// and taken out of them.
struct LanguageOption {
    bool given = false;
    bool missingValue = false;
    QString value;
    // Given, with one of the game's languages.
    bool Known() const;
};
LanguageOption TakeLanguage(QStringList& arguments);
// The refusal of a --language without its value or with another language,
// in the language installed (the desktop's).
std::optional<CommandLineAnswer> RefuseLanguage(const LanguageOption& option);
