#pragma once
// Undo and redo: the game's states one after the other, each a plain copy of
// everything a change can touch. At these board sizes a state is a few
// kilobytes, so whole copies are simpler and safer than recorded moves.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "model/EdgeMarks.h"
#include "model/Types.h"

// What a change of the game was, for the parts that tell of it or keep it.
// Dealt: a new puzzle; None: a step that changed nothing.
enum class TChange { Laid, TakenOff, Reset, Solution, EdgeMark, Restored, Dealt, None };

struct TGameState {
    TBoard Board;
    // Each list's entries in order, text and tag.
    std::vector<std::pair<std::string, std::int32_t>> Available;
    std::vector<std::pair<std::string, std::int32_t>> Used;
    std::int32_t Placed = 0;
    // The player's "no domino here" marks.
    TEdgeMarks EdgeMarks;
    friend bool operator==(const TGameState&, const TGameState&) = default;
};

class THistory {
public:
    // Enough for any game a person plays; the oldest steps go first.
    static constexpr std::size_t MaxSteps = 1000;

    // A new game: its state is the only one, nothing to undo or redo.
    void Start(TGameState state);
    // The game changed to state: it becomes the present, and what could have
    // been redone is gone. A state equal to the present is no step. finished:
    // the change finished the game and was congratulated, so returning to
    // this state is congratulated again (the shown solution is not).
    void Record(TGameState state, bool finished = false, TChange change = TChange::Laid);

    bool CanUndo() const { return present_ > 0; }
    bool CanRedo() const { return present_ + 1 < states_.size(); }
    // One step back or forward; the state to show then.
    const TGameState& Undo();
    const TGameState& Redo();

    // Whether the present state was recorded as a finished game.
    bool Finished() const { return !states_.empty() && finished_[present_]; }
    // The change that led to the present state, and to the next one.
    TChange Change() const { return changes_.at(present_); }
    TChange NextChange() const { return changes_.at(present_ + 1); }

    std::size_t UndoSteps() const { return present_; }
    std::size_t RedoSteps() const { return states_.empty() ? 0 : states_.size() - present_ - 1; }

private:
    // Double-ended: once the steps are full, each change drops the oldest.
    std::deque<TGameState> states_;
    std::deque<bool> finished_; // beside states_, one for one
    std::deque<TChange> changes_;
    std::size_t present_ = 0;
};
