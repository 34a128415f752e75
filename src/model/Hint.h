#pragma once
// The hint: one step of reasoning about the board as it lies, told as what
// it found (its kind, its rule, the cells, dominoes and marks it rests on),
// for the window to put into words a player can check by looking at the
// board. The rules (Rules.h) give every step they can; the search (Solver.h)
// only says whether the board can still be finished, with the player's marks
// or without. No Qt here.

#include <vector>

#include "model/Cells.h"
#include "model/HintChain.h"
#include "model/Position.h"
#include "model/Rules.h"
#include "model/Solver.h"

// In the order they are tried: the first that applies is the hint.
enum class THintKind {
    Solved,     // every domino lies
    WrongMark,  // the laid dominoes leave completions, the player's marks none
    DeadEnd,    // the laid dominoes leave no completion
    Lay,        // a single: a domino to lay
    Marks,      // a higher rule: candidates that go, proposed as marks
    Several,    // no rule moves, and more than one completion: any domino of one
    TryOut,     // no rule moves, and one completion: only trying helps
};

// Why the wrong mark named is wrong.
enum class TWrongMarkReason {
    Every,  // every completion lays a domino across it
    Alone,  // with it gone, and every other mark kept, there is a completion
    Some,   // it is in the way of some completion, with other marks
};

// What the rules, followed to their end on a dead end with no reason of its
// own (NoCovering), leave without a place.
enum class TRulesLeave { Nothing, Cell, Pair };

struct THint {
    THintKind Kind = THintKind::Solved;
    // Lay and Marks: the rule of the step.
    TRule Rule = TRule::None;
    // Lay and Marks: the step itself, with what it is about and rests on.
    TStep Step;
    // Lay, Several: the domino to lay, anchor first.
    bool HasDomino = false;
    TPlacement Domino;
    // WrongMark: the mark to take away, its left or upper cell first, and why.
    TPlacement Mark;
    TWrongMarkReason WrongMark = TWrongMarkReason::Some;
    // DeadEnd: why, and the laid domino to take off.
    TDeadEnd DeadEnd;
    // DeadEnd, NoCovering: what the rules leave without a place.
    TRulesLeave RulesLeave = TRulesLeave::Nothing;
    TCellAt EmptyCell;
    TDomino EmptyPair;
    // TryOut: the cell to try, and how many partners it has left.
    TCellAt TryCell;
    int Partners = 0;
    // The cells of the dashed outline: the domino to lay, the wrong mark's two
    // cells, the dead end's domino to take off or its cell, the cell to try.
    std::vector<TCellAt> Outlined;
    // The cells the reason rests on, row by row, none of them outlined.
    std::vector<TCellAt> Proof;
    // Marks: the edges to mark, each as the two cells beside it (anchor
    // first), row by row.
    std::vector<TPlacement> ProposedMarks;
    // Marks by the deepest assumption: the chain that explains it, the
    // links in order (HintChain.h).
    std::vector<TLink> Chain;
};

struct THintContext {
    std::vector<TPlacement> Hidden;     // the generated tiling; preferred for a Several domino where it still fits
    std::vector<TCellAt> RecentFirst;   // anchors of laid dominoes, most recently laid first
};

// What the hint button says about the position.
THint FindHint(const TPosition& position, const THintContext& context = {});
