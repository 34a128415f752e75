#pragma once
// The one exact search, over the candidate placements (Candidates.h): can
// the free cells still be covered with the available pairs, by how many
// coverings, and why not. The hint (Hint.h) asks it only what the rules
// cannot tell; the generator counts its deals' coverings with it. No Qt here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Candidates.h"
#include "model/Cells.h"
#include "model/Position.h"
#include "model/Types.h"

// The coverings the candidates allow, counted up to limit (at least 1);
// -1 when the search gave up after maxNodes branchings. With first, the
// placements of the first covering found (those the state had decided
// already among them). The singles decide what they can, then the cell or
// pair with the fewest candidates splits the coverings among its candidates.
int CountCoverings(const TCandidates& state, int limit, std::int64_t maxNodes = 200000, TEdgeBits* first = nullptr);

// Why the free cells can no longer be covered, the simplest reason first.
enum class TDeadEndReason {
    CellBlocked,  // a free cell no available pair can cover
    PairNowhere,  // an available pair that fits on no two free neighbours
    OddRegion,    // an odd group of free cells, closed in
    NoCovering,   // none of the above, and still no covering
};

struct TDeadEnd {
    TDeadEndReason Reason = TDeadEndReason::NoCovering;
    TCellAt Cell;                 // CellBlocked; OddRegion: a cell of the group
    TDomino Pair;                 // PairNowhere, larger value first
    int RegionSize = 0;           // OddRegion
    bool HasTakeOff = false;
    TPlacement TakeOff;           // a laid domino whose removal makes the position completable
    TDomino TakeOffPair;          // its pair, larger value first
};

// Why a position that cannot be completed (the player's marks not counted)
// is stuck, and which laid domino to take off: among those in recentFirst
// (anchors, most recently laid first) first, then in board order.
TDeadEnd FindDeadEnd(const TPosition& position, const std::vector<TCellAt>& recentFirst = {});
TDeadEnd FindDeadEnd(const TCandidateGrid& grid, const TPosition& position, const std::vector<TCellAt>& recentFirst);

// The completions of a state, searched once and asked about.
class TCompletions {
public:
    explicit TCompletions(const TCandidates& state);
    // Of a position as the board shows it: with countMarks, no domino lies
    // across one of the player's edge marks.
    TCompletions(const TPosition& position, bool countMarks);
    ~TCompletions();
    TCompletions(const TCompletions&) = delete;
    TCompletions& operator=(const TCompletions&) = delete;

    bool Any() const { return count_ > 0; }
    // The dominoes of the first completion found, row by row by anchor.
    const std::vector<TPlacement>& First() const { return first_; }
    // More than one completion.
    bool Several();
    // A completion that does without the placement, or one that uses it.
    bool Without(TPlacement placement);
    bool With(TPlacement placement);

private:
    void Search();

    std::unique_ptr<TCandidateGrid> grid_;  // when made from a position
    TCandidates state_;
    int count_ = 0;
    TEdgeBits firstEdges_;
    std::vector<TPlacement> first_;
};

// Whether the free cells can be covered, each exactly once, by placements of
// distinct available pairs (all of them when they are exactly enough for the
// free cells, as in a real game); with countMarks, none across an edge mark.
bool IsCompletable(const TPosition& position, bool countMarks = false);

// The dominoes of a tiled board (the puzzle's Solution), by anchor in column
// order: what THintContext::Hidden is made from.
std::vector<TPlacement> TilingOf(const TBoard& board, std::int32_t cols, std::int32_t rows);

// Lays a domino on two free playing cells of position, as the window would
// read it back: its pair leaves the available list when listed there.
void LayDomino(TPosition& position, TPlacement placement);
