#pragma once
// The game's record of steps: each step as what it changed (the dominoes that
// came onto the board and those that left it, each with its colour, and the
// marks set and removed), undo and redo as a walk back and forth through it.
// What the record keeps is what the game file holds, so a few bytes a step
// and no copies of the board. No Qt here.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "model/Cells.h"
#include "model/Types.h"

// What a change of the game was, for the parts that tell of it or keep it.
// Dealt: a new puzzle; None: a step that changed nothing.
enum class TChange { Laid, TakenOff, Reset, Solution, EdgeMark, Restored, Dealt, None };

using TEdge = std::pair<TCellAt, TCellAt>;

// A domino on the board as the record keeps it: its anchor, which way it
// lies, its colour, and whether it came with the shown solution (the
// available list shows such an entry empty, a laid one blank).
struct TOnBoard {
    TCellAt Anchor;
    char Dir = 'H';
    TColor Color = 0;
    bool Shown = false;
    friend bool operator==(const TOnBoard&, const TOnBoard&) = default;
};

// One step of the game: forward, the dominoes of TakenOff leave, those of
// Laid come, the marks of MarksRemoved go and those of MarksSet come; back,
// the other way round. Finished: the step was the player's lay that covered
// the board, so coming back to it is congratulated again.
struct TGameStep {
    TChange Kind = TChange::None;
    std::vector<TOnBoard> Laid;
    std::vector<TOnBoard> TakenOff;
    std::vector<TEdge> MarksSet;     // each mark by its left or upper cell first
    std::vector<TEdge> MarksRemoved;
    bool Finished = false;
    // The cells the step wrote, as they were before it, so that undo brings
    // back even what a player cannot see of a free cell. Kept while the game
    // runs, not in the file: a resumed game remembers them as it replays.
    std::vector<std::pair<TCellAt, TCell>> Before;

    bool Empty() const { return Laid.empty() && TakenOff.empty() && MarksSet.empty() && MarksRemoved.empty(); }
    // The same step, whatever it remembers of the cells.
    friend bool operator==(const TGameStep& a, const TGameStep& b)
    {
        return a.Kind == b.Kind && a.Laid == b.Laid && a.TakenOff == b.TakenOff && a.MarksSet == b.MarksSet &&
               a.MarksRemoved == b.MarksRemoved && a.Finished == b.Finished;
    }
};

// A recorded step never changes, so the record and its snapshots share it.
using TSharedStep = std::shared_ptr<const TGameStep>;

// What lay on the board and which marks were set before the oldest step the
// record still keeps: where a replay starts.
struct TBase {
    std::vector<TOnBoard> Dominoes;
    std::vector<TEdge> Marks;
    friend bool operator==(const TBase&, const TBase&) = default;
};

class THistory {
public:
    // Enough for any game a person plays; the oldest steps go first.
    static constexpr std::size_t MaxSteps = 1000;

    // A new game: nothing to undo or redo, nothing on the board.
    void Start();
    // A step the game took: what could have been redone goes. An empty step
    // is no step.
    void Record(TGameStep step);

    bool CanUndo() const { return present_ > 0; }
    bool CanRedo() const { return present_ < steps_.size(); }
    // The step to take back, or to take again; the present moves past it.
    const TGameStep& Undo();
    const TGameStep& Redo();

    // Whether the step that led to the present finished the board.
    bool Finished() const { return present_ > 0 && steps_[present_ - 1]->Finished; }

    std::size_t UndoSteps() const { return present_; }
    std::size_t RedoSteps() const { return steps_.size() - present_; }

    // The whole record, for the game file, and back from it.
    const TBase& Base() const { return base_; }
    const std::deque<TSharedStep>& Steps() const { return steps_; }
    std::size_t Present() const { return present_; }
    void Assign(TBase base, std::deque<TGameStep> steps, std::size_t present);

private:
    TBase base_;
    std::deque<TSharedStep> steps_;
    std::size_t present_ = 0; // the steps taken: steps_[present_ - 1] led here
};

// The board's dominoes and marks after step, from those before it.
void ApplyStep(TBase& base, const TGameStep& step);
