#pragma once
// The chain behind a hint from the deepest assumption, as a player can follow
// it on the board: the domino assumed, the dominoes and the placements gone
// that follow from it, the inner assumption with what follows from that and
// the cell or domino it leaves with no place, and at last the cell or domino
// the outer assumption leaves with no place. Each link carries the reason it
// follows by, so that a reader can check it on the board alone. No Qt here.

#include <vector>

#include "model/Candidates.h"
#include "model/Cells.h"
#include "model/Rules.h"

enum class TLinkKind {
    Assume,       // the domino assumed: Placement
    Lay,          // a domino that follows, by Rule: Placement
    RuleOut,      // placements that follow as gone, by Rule: Placements
    InnerAssume,  // the inner assumption: Placement
    LeftEmpty,    // a cell (Cell) or a domino (Pair) left with no place
    InnerGone,    // the inner assumption is refuted: Placement
};

struct TLink {
    TLinkKind Kind = TLinkKind::Assume;
    TRule Rule = TRule::None;
    TPlacement Placement;
    std::vector<TPlacement> Placements;
    // What the link's reason is about, as the rules name it (TStep):
    //   Lay by CellSingle: Cell, the cell with one place left;
    //   Lay by PairSingle: Pair, the domino with one place left;
    //   RuleOut by PairCoversCell: Pair, whose every place covers Cell;
    //   RuleOut by CellUsesPair: Cell, whose every place is of Pair;
    //   RuleOut by Parity: About, the odd group of cells the one placement
    //   ruled out would leave with partners only among themselves;
    //   RuleOut by Set: About, the set's cells, and Pairs, their dominoes;
    //   LeftEmpty: Cell (IsPair false) or Pair (IsPair true).
    bool IsPair = false;
    TCellAt Cell;
    TDomino Pair;
    std::vector<TCellAt> About;
    std::vector<TDomino> Pairs;
    // The cells the link names, for the numbers over the board; none for
    // InnerGone, whose cells its InnerAssume names.
    std::vector<TCellAt> Cells;
    // Whether the link belongs to the inner assumption's trial.
    bool Inner = false;
};

// How much of the trials a chain tells: Whole every step they took; Sliced
// only the steps the wall rests on, walked back from it; Pruned, from the
// sliced chain, also every link (an inner assumption with all its own) the
// chain still holds without (ChainHolds).
enum class TChainCut { Whole, Sliced, Pruned };

// How the assumption of assumed, laid on state and followed by every rule
// of "Sehr schwer" (its own assumptions included), runs into a cell or a
// domino with no place. The inner assumptions are those that get there in
// the fewest rounds: where one alone ends the trial, that one (of up to a
// few such, the one with the shortest chain). Empty when the assumption runs
// into no wall, or assumed is no candidate of state.
std::vector<TLink> ChainOf(const TCandidates& state, TPlacement assumed, TChainCut cut = TChainCut::Pruned);

// A short chain for a hint from the deepest assumption, which found rules
// out: of found and the candidates of the cells and pairs with two left,
// up to tries that it rules out, the one with the fewest links. Its first
// link names the domino assumed, which need not be found.
std::vector<TLink> ShortChain(const TCandidates& state, TPlacement found, int tries);
