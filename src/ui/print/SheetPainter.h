#pragma once
// The sheet's pages, painted on any paged device (a printer, a PDF writer),
// laid out for its page: a title line with the size and level and a line of
// the rules over the puzzles, each headed "Puzzle 1", "Puzzle 2", … with its
// code under it as text; then the solutions, smaller and several to a page,
// under the same numbers. Black on white.

#include <vector>

#include "model/Code.h"

class QPagedPaintDevice;

// Puzzles go four to a page where their codes fit two side by side, else
// two; solutions twelve to a page for boards up to 8 x 7, six for larger ones.
// Paints the whole sheet, from the device's first page on; false when the
// device cannot be painted on.
bool PaintPuzzleSheet(QPagedPaintDevice& device, const std::vector<TDealtPuzzle>& puzzles);
