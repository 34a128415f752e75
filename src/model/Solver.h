#pragma once
// The position solver behind the hint: can the free cells still be covered
// with the available pairs, and which domino does the player lay next. It
// reads nothing but what the board shows (TPosition); the generated tiling
// only breaks ties between equally good answers. No Qt here.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Cells.h"
#include "model/Position.h"
#include "model/Types.h"

enum class THintKind { Solved, DeadEnd, Must, Possible };

enum class THintReason {
    None,
    CellBlocked,        // dead end: a free cell no available pair can cover
    PairNowhere,        // dead end: an available pair that fits on no two free neighbours
    OddRegion,          // dead end: an odd group of free cells, closed in
    NoCovering,         // dead end: none of the above, and still no covering
    OnlyPlaceForPair,   // must: the pair has one placement left
    OnlyPartnerForCell, // must: the cell has one placement left
    OthersDeadEnd,      // must: every completion uses it
    OneOfSeveral,       // possible: one placement of some completion
};

struct THint {
    THintKind Kind = THintKind::Solved;
    THintReason Reason = THintReason::None;
    bool HasDomino = false;
    TPlacement Domino;                  // Must / Possible: the domino to lay
    std::int32_t High = 0;              // its pair, or for PairNowhere the pair that fits nowhere
    std::int32_t Low = 0;
    TCellAt Cell;                       // CellBlocked, OnlyPartnerForCell, OddRegion (a cell of the region)
    int RegionSize = 0;                 // OddRegion
    bool HasTakeOff = false;
    TPlacement TakeOff;                 // DeadEnd: a laid domino whose removal makes the position completable
    std::string TakeOffLabel;           // its spoken label
    std::string Sentence;               // German, UTF-8, what the message box says
};

struct THintContext {
    std::vector<TPlacement> Hidden;     // the generated tiling; preferred for a Possible domino where it still fits
    std::vector<TCellAt> RecentFirst;   // anchors of laid dominoes, most recently laid first
};

// What the hint button says about the position.
THint FindHint(const TPosition& position, const THintContext& context = {});

// Whether the free cells can be covered, each exactly once, by placements of
// distinct available pairs (all of them when they are exactly enough for the
// free cells, as in a real game).
bool IsCompletable(const TPosition& position);

// The dominoes of a tiled board (the puzzle's Solution), by anchor in column
// order: what THintContext::Hidden is made from.
std::vector<TPlacement> TilingOf(const TBoard& board, std::int32_t cols, std::int32_t rows);

// Lays a domino on two free playing cells of position, as the window would
// read it back: its pair leaves the available list when listed there.
void LayDomino(TPosition& position, TPlacement placement);
