#pragma once
// The hint: one step of reasoning about the board as it lies, in words a
// player can check by looking at the board. The rules (Rules.h) give every
// step they can; the search (Solver.h) only says whether the board can still
// be finished, with the player's marks or without. No Qt here.

#include <string>
#include <vector>

#include "model/Cells.h"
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

struct THint {
    THintKind Kind = THintKind::Solved;
    // Lay and Marks: the rule of the step.
    TRule Rule = TRule::None;
    // German, UTF-8, what the message box says.
    std::string Sentence;
    // Lay, Several: the domino to lay, anchor first.
    bool HasDomino = false;
    TPlacement Domino;
    // WrongMark: the mark to take away, its left or upper cell first.
    TPlacement Mark;
    // DeadEnd: why, and the laid domino to take off.
    TDeadEnd DeadEnd;
    // The cells of the dashed outline: the domino to lay, the wrong mark's two
    // cells, the dead end's domino to take off or its cell, the cell to try.
    std::vector<TCellAt> Outlined;
    // The cells the reason rests on, row by row, none of them outlined.
    std::vector<TCellAt> Proof;
    // Marks: the edges to mark, each as the two cells beside it (anchor
    // first), row by row.
    std::vector<TPlacement> ProposedMarks;
};

struct THintContext {
    std::vector<TPlacement> Hidden;     // the generated tiling; preferred for a Several domino where it still fits
    std::vector<TCellAt> RecentFirst;   // anchors of laid dominoes, most recently laid first
};

// What the hint button says about the position.
THint FindHint(const TPosition& position, const THintContext& context = {});
