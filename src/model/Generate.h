#pragma once
// Puzzles with one covering at a chosen level: the set is dealt onto the
// random tiling as DealNumbers deals it, and the deal is repaired where the
// rules get stuck (two dominoes swap their pairs) until the rules of the
// level finish it while those of the level below do not, which leaves it
// exactly one covering; a deal that does not get there in its share of
// changes gives way to a new one. Every draw comes from the puzzle's one
// generator, so a seeded source repeats the puzzle. No Qt here.

#include <cstdint>
#include <vector>

#include "model/Candidates.h"
#include "model/Puzzle.h"
#include "model/Rules.h"
#include "model/Solver.h"
#include "model/Types.h"

struct TDealBudget {
    int MaxDeals = 100000;        // deals in all before giving up (a deal with all its repairs counts once)
    int DealsPerTiling = 1000;    // deals on one tiling before a new one is laid
    int MaxMilliseconds = 0;      // a time limit on top, 0 for none
};

struct TDealResult {
    bool Found = false;           // false: the budget ran out; Board holds the last deal
    int Deals = 0;
    int Tilings = 1;
};

// Replaces the DealNumbers step of a new puzzle at a level (not None): Board
// is tiled (PlaceDominoes returned true), Dominoes shaped by InitBoard. On
// return Board is dealt as DealNumbers leaves it; when a tiling yields
// nothing in its share of deals, a new one is laid by PlaceDominoes.
TDealResult DealNumbersAtLevel(TPuzzle& puzzle, TLevel level, const TDealBudget& budget = {});

// Whether DealNumbersAtLevel makes puzzles of the level at a size (rows)
// within its budget: the levels up to "Sehr schwer" at every size, "Extrem"
// only where its climb gets there in seconds.
bool IsMadeAtSize(TLevel level, std::int32_t rows);

// Whether the numbers of a dealt board have one covering, and its level.
struct TRating {
    int Coverings = 0;            // 0, 1, or 2 for two or more
    TLevel Level = TLevel::None;  // None unless Coverings is 1
};
TRating RateDeal(const TBoard& board, std::int32_t cols, std::int32_t rows);
// The same for bare numbers, row by row (a puzzle's code).
TRating RateNumbers(std::int32_t cols, std::int32_t rows, const std::vector<std::int32_t>& numbers);
