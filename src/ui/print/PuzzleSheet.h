#pragma once
// The printable sheet: a PDF on A4, black on white, with the puzzles large
// and clear (two to a page for the two largest boards, four for the others),
// each with its code and level under it, then pages with their solutions,
// the dominoes drawn as outlines. Its text is real text, so a code can be
// found and copied. Needs a QGuiApplication (any platform, offscreen too).

#include <QString>
#include <vector>

#include "model/Code.h"

// How many puzzles of a size go on one page.
int PuzzlesPerPage(std::int32_t rows);

// Writes the sheet; false when the file cannot be written.
bool WritePuzzleSheet(const QString& fileName, const std::vector<TDealtPuzzle>& puzzles);
