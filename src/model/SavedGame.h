#pragma once
// The game file: the game's whole record (src/model/Game.h, TGameRecord) as
// versioned JSON text, and back. Reading checks the form of everything, each
// count and range, before anything is built from it; whether the record fits
// its puzzle and replays, the game itself checks as it resumes it (Resume).
// Keys it does not know are passed over, so a later version may add some.
// Qt Core only.

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/Game.h"

// The version this game writes; a file of a later one is not read.
inline constexpr int SavedGameVersion = 1;
// A game is a few kilobytes; anything much larger is no game of ours.
inline constexpr qint64 MaxSavedGameBytes = 1024 * 1024;

QByteArray WriteSavedGame(const TGameRecord& record);

// The record a file holds; empty, with why set to the reason, for anything
// unreadable, cut short, of a later version, too large or out of range.
std::optional<TGameRecord> ReadSavedGame(const QByteArray& bytes, QString* why = nullptr);

// Whether a game is to be resumed on the next start: not once it is solved or
// its solution was shown; then a new puzzle of its size and level is dealt.
bool IsResumable(const TGameRecord& record);

// What the start makes of a saved game's bytes (LoadSavedGame).
struct TLoadedGame {
    std::optional<TGameRecord> Record; // what the bytes hold, when they read
    // The bytes do not read, or their record does not fit its puzzle or
    // does not replay: nothing of it is used.
    bool Unusable = false;
    bool Resumed = false; // the game now is the saved one
};

// The start's loader: reads and checks the bytes and, when resume is set
// and the game is unfinished, resumes game from them (TGame::Resume). A
// record that fails leaves the game as it was.
TLoadedGame LoadSavedGame(const QByteArray& bytes, TGame& game, bool resume = true);
