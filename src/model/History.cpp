#include "model/History.h"

#include <cassert>

void THistory::Start(TGameState state)
{
    states_.clear();
    states_.push_back(std::move(state));
    finished_.assign(1, false);
    changes_.assign(1, TChange::Reset);
    present_ = 0;
}

void THistory::Record(TGameState state, bool finished, TChange change)
{
    if (states_.empty()) {
        Start(std::move(state));
        return;
    }
    if (state == states_[present_])
        return;
    states_.resize(present_ + 1);
    finished_.resize(present_ + 1);
    changes_.resize(present_ + 1);
    states_.push_back(std::move(state));
    finished_.push_back(finished);
    changes_.push_back(change);
    if (states_.size() > MaxSteps + 1) {
        states_.erase(states_.begin());
        finished_.erase(finished_.begin());
        changes_.erase(changes_.begin());
    }
    present_ = states_.size() - 1;
}

const TGameState& THistory::Undo()
{
    assert(CanUndo());
    return states_[--present_];
}

const TGameState& THistory::Redo()
{
    assert(CanRedo());
    return states_[++present_];
}
