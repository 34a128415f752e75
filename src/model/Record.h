#pragma once
// The record of results: one line of text per puzzle that was solved, or
// started and left for another. The file only ever grows by whole lines, so a
// crash loses at most the line being written; a line this version cannot read
// is skipped, never fatal, and counted. No Qt here.
//
// A line is fields "key=value" apart by single spaces, in this order:
//   when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=192345 solved=1 hint=0 undo=3
// Later versions add fields with keys of their own and keep these: a reader
// takes the keys it knows and passes over the others. A day's puzzle adds its
// date last, "daily=2026-12-17"; the same puzzle played through its code has none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Date.h"
#include "model/Levels.h"

struct TResult {
    std::string When;          // UTC, "YYYY-MM-DDTHH:MM:SSZ": when the line was added
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    TLevel Level = TLevel::None; // the level it was dealt at, by its key; None: "Zufall"
    std::int64_t Milliseconds = 0; // the time on the puzzle
    bool Solved = false;
    bool Hint = false;         // "Tipp" was asked at least once
    std::int32_t Undos = 0;    // how often undo took a step back
    std::optional<TDate> Daily; // the date of a day's puzzle; none for any other
    friend bool operator==(const TResult&, const TResult&) = default;
};

// The line of a result, without its line break.
std::string ResultLine(const TResult& result);
// What to write to append a result to a record whose text ends in last (0
// for an empty record): the line and its break, after a space and a break
// that close a line a crash cut short, so that it can never read as whole.
std::string AppendedText(const TResult& result, char last);
// A line read back; nothing when it is not a whole line of a known form.
std::optional<TResult> ParseResultLine(std::string_view line);

struct TRecord {
    std::vector<TResult> Results; // in the order of the file, oldest first
    int Skipped = 0;              // lines that could not be read
};

// Every line of a record file's text; empty lines are no lines, and a last
// line without its line break is skipped: a crash cut it short.
TRecord ReadRecord(std::string_view text);
