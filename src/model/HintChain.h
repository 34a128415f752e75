#pragma once
// The chain behind a hint from the deepest assumption, as a player can follow
// it on the board: the domino assumed, the dominoes and the placements gone
// that follow from it, the inner assumption with what follows from that and
// the cell or domino it leaves with no place, and at last the cell or domino
// the outer assumption leaves with no place. Only the links the wall rests
// on are kept: a step of the rules that nothing later needs is left out.
// No Qt here.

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
    bool IsPair = false;
    TCellAt Cell;
    TDomino Pair;
    // The cells the link names, for the numbers over the board; none for
    // InnerGone, whose cells its InnerAssume names.
    std::vector<TCellAt> Cells;
    // Whether the link belongs to the inner assumption's trial.
    bool Inner = false;
};

// How the assumption of assumed, laid on state and followed by every rule
// of "Sehr schwer" (its own assumptions included), runs into a cell or a
// domino with no place. Empty when it does not, or when assumed is no
// candidate of state. With shortestInner, each inner assumption is the one
// of all that makes the fewest links; else the rules' own first one.
std::vector<TLink> ChainOf(const TCandidates& state, TPlacement assumed, bool shortestInner = true);

// A short chain for a hint from the deepest assumption, which found rules
// out: of found and the candidates of the cells and pairs with two left,
// up to tries that it rules out, the one with the fewest links. Its first
// link names the domino assumed, which need not be found.
std::vector<TLink> ShortChain(const TCandidates& state, TPlacement found, int tries);
