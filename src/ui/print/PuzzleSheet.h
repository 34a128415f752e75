#pragma once
// The printable sheet as a PDF file on A4, its pages as the sheet's painter
// lays them out (ui/print/SheetPainter.h). Its text is real text, so a code
// can be found and copied. Needs a QGuiApplication (any platform, offscreen too).

#include <QString>
#include <vector>

#include "model/Code.h"

// Writes the sheet; false when the file cannot be written.
bool WritePuzzleSheet(const QString& fileName, const std::vector<TDealtPuzzle>& puzzles);
