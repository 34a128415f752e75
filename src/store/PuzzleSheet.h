#pragma once
// The printable sheet as a PDF file on A4, its pages as the sheet's painter
// lays them out (ui/print/SheetPainter.h). Its text is real text, so a code
// can be found and copied. Needs a QGuiApplication (any platform, offscreen too).

#include <QIODevice>
#include <QPageLayout>
#include <QString>
#include <vector>

#include "model/Code.h"

// A4 upright with margins of 15 mm: the sheet's page on the command line.
QPageLayout SheetPageLayout();

// Writes the sheet through a temporary file beside it, renamed over it once
// whole; false when it cannot be written (the file there stays as it was),
// with the system's reason in failure. layout: the page, A4 unless given
// (a printer's page when it prints to a file).
bool WritePuzzleSheet(const QString& fileName, const std::vector<TDealtPuzzle>& puzzles, QString* failure = nullptr,
                      const QPageLayout& layout = SheetPageLayout());
// Whether the sheet can be written there, asked before the work without
// opening, so without emptying, the file that is there.
bool CanWriteSheet(const QString& fileName, QString* failure = nullptr);
// The sheet's pages as a PDF on an open device; false when painting failed.
bool DrawPuzzleSheet(QIODevice& device, const std::vector<TDealtPuzzle>& puzzles,
                     const QPageLayout& layout = SheetPageLayout());
