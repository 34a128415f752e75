#pragma once
// The rules a player reasons with, over the candidate placements of a
// position (Candidates.h); the level each belongs to is in Levels.h. Every
// rule only removes candidates; a single decides a domino. The hint takes one
// step of them, the generator rates its deals with them. No Qt here.

#include <cstdint>
#include <vector>

#include "model/Candidates.h"
#include "model/Cells.h"
#include "model/Levels.h"
#include "model/Position.h"
#include "model/Types.h"

// One deduction, as plain data for a reader that explains it. Cells are
// board cells (column, row from 1); pairs are larger value first.
struct TStep {
    TRule Rule = TRule::None;
    // CellSingle, PairSingle: the domino it decides.
    TPlacement Lay;
    // Every other rule: the candidates that go, row by row by anchor.
    std::vector<TPlacement> Removed;
    // What the step is about:
    //   CellSingle: Cell, the cell with one candidate left;
    //   PairSingle: Pair, the pair with one candidate left;
    //   PairCoversCell: Pair, whose every candidate covers Cell;
    //   CellUsesPair: Cell, whose every candidate uses Pair;
    //   Parity: Cell, the first cell of the odd group;
    //   Set: Cell, the first cell of the set, Pairs the pairs it takes;
    //   Assumption, DeepAssumption: Assumed, and what it leaves without
    //   candidates.
    bool AboutPair = false;
    TCellAt Cell;
    TDomino Pair;
    // The cells the deduction rests on, row by row:
    //   CellSingle: the cell's other neighbours, where it has no partner;
    //   PairSingle: the cells of the pair's other places on the board;
    //   PairCoversCell: the cells of the pair's candidates (Cell among them);
    //   CellUsesPair: the cell's candidate partners;
    //   Parity: the odd group the removed candidate would close in;
    //   Set: the set's cells;
    //   Assumption, DeepAssumption: the assumed domino's cells and the cell
    //   left empty (or, for a pair left empty, the cells of its places on
    //   the board).
    std::vector<TCellAt> Proof;
    std::vector<TDomino> Pairs;
    TPlacement Assumed;
    bool EmptyIsPair = false;
    TCellAt EmptyCell;
    TDomino EmptyPair;
};

// The first deduction of the rules up to highest, cheapest first: the
// singles, then the rules of each level in the table's order. Rule None
// when nothing applies, and on a solved or contradictory state. A hint on
// the board as the player sees it:
//     const TCandidateGrid grid(position);
//     TCandidates state(grid, position, true);   // the marks count
//     const TStep step = FindStep(state, RuledLevels.back().Id);
// and ApplyStep(state, step) to go on from there.
TStep FindStep(const TCandidates& state, TLevel highest);

// Lays the step's single or removes its candidates.
void ApplyStep(TCandidates& state, const TStep& step);

// The rules up to highest until nothing changes: the singles to their end
// first, and after each removal of a higher rule back to the singles. Stops
// as soon as a cell or a pair has no candidate; false then. With topSteps,
// adds how many removals the rules of highest itself made.
bool Reason(TCandidates& state, TLevel highest, int* topSteps = nullptr);

// How many candidates the assumption of "Sehr schwer" rules out, each tried
// on its own from state: the fewer, the closer the state is to where that
// level gets stuck (for the generator). Stops counting above limit; with
// removed, adds the candidates ruled out (all of them up to the limit).
// kept: candidates known to lie in a covering (the generator's tiling), which
// no rule rules out, so they are not tried; first: candidates tried before
// the others (those likely ruled out, so that a count over the limit stops
// soon).
int CountAssumptionRemovals(const TCandidates& state, int limit, TEdgeBits* removed = nullptr, const TEdgeBits& kept = {},
                            const TEdgeBits& first = {});

// The lowest level whose rules lay every domino of the state (None when
// none does, also for a contradictory one).
TLevel Rate(const TCandidates& state);

// The same for a position as the board shows it; the player's edge marks
// do not count.
TLevel Rate(const TPosition& position);
