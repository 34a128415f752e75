#pragma once
// The new puzzles of a printed sheet and of --generate: dealt here, on the
// app's side, from a generator of their own seeded from the clock, so the
// game's own deals are not drawn from. The print dialog and the command line
// ask for them; neither deals.

#include <cstdint>
#include <vector>

#include "model/Code.h"
#include "model/Levels.h"

// count new puzzles of rows + 1 x rows at the level (None: as "Zufall" deals),
// each with its tiling and its rating.
std::vector<TDealtPuzzle> DealSheetPuzzles(int count, std::int32_t rows, TLevel level);
