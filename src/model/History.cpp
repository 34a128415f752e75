/*
 * Keeps the game's steps as a list with a present position that undo and redo move through. Record
 * cuts off what lay ahead of the present and, once full, folds the oldest step into the base
 * through ApplyStep, so base plus the kept steps still give the same board.
 */
#include "model/History.h"

#include <algorithm>
#include <cassert>

void THistory::Start()
{
    base_ = {};
    steps_.clear();
    present_ = 0;
}

void THistory::Record(TGameStep step)
{
    // A reset is a step even with nothing to take off: the game decides.
    if (step.Empty() && step.Kind != TChange::Reset)
        return;
    // present_ never exceeds the size, so this only shrinks: with 5 steps and present_ 3, the last
    // two go.
    steps_.resize(present_);
    steps_.push_back(std::make_shared<const TGameStep>(std::move(step)));
    // Once the record is full, each step drops the oldest into the base.
    if (steps_.size() > MaxSteps) {
        ApplyStep(base_, *steps_.front());
        steps_.pop_front();
    }
    present_ = steps_.size();
}

const TGameStep& THistory::Undo()
{
    assert(CanUndo());
    // The index drops first: from present_ 3 this returns steps_[2], the same step Redo then
    // returns.
    return *steps_[--present_];
}

const TGameStep& THistory::Redo()
{
    assert(CanRedo());
    return *steps_[present_++];
}

void THistory::Assign(TBase base, std::deque<TGameStep> steps, std::size_t present)
{
    assert(present <= steps.size());
    base_ = std::move(base);
    steps_.clear();
    for (TGameStep& step : steps)
        steps_.push_back(std::make_shared<const TGameStep>(std::move(step)));
    present_ = present;
}

void ApplyStep(TBase& base, const TGameStep& step)
{
    // Removal comes before insertion, so a domino laid on an anchor this step also clears stays
    // in.
    std::erase_if(base.Dominoes, [&step](const TOnBoard& on) {
        return std::any_of(step.TakenOff.begin(), step.TakenOff.end(),
                           [&on](const TOnBoard& off) { return off.Anchor == on.Anchor; });
    });
    base.Dominoes.insert(base.Dominoes.end(), step.Laid.begin(), step.Laid.end());
    std::erase_if(base.Marks, [&step](const TEdge& mark) {
        return std::find(step.MarksRemoved.begin(), step.MarksRemoved.end(), mark) != step.MarksRemoved.end();
    });
    base.Marks.insert(base.Marks.end(), step.MarksSet.begin(), step.MarksSet.end());
}
