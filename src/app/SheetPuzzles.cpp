/*
 * Deals puzzles in turn, all drawing from one random source.
 */
#include "app/SheetPuzzles.h"

#include "model/Random.h"

std::vector<TDealtPuzzle> DealSheetPuzzles(int count, std::int32_t rows, TLevel level)
{
    ClockRandom random;
    random.Randomize();
    std::vector<TDealtPuzzle> puzzles;
    // A count of zero or less deals none.
    for (int i = 0; i < count; ++i)
        puzzles.push_back(DealPuzzle(rows, level, random));
    return puzzles;
}
