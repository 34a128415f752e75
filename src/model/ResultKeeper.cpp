#include "model/ResultKeeper.h"

#include <utility>

TResultKeeper::TResultKeeper(const TClock& clock, Writer write, Now now)
    : clock_(clock), write_(std::move(write)), now_(std::move(now))
{
}

TResult TResultKeeper::Result(bool solved) const
{
    TResult result = puzzle_;
    result.When = now_();
    result.Milliseconds = clock_.Elapsed();
    result.Solved = solved;
    return result;
}

std::optional<TResult> TResultKeeper::Pending() const
{
    if (!started_ || recorded_)
        return std::nullopt;
    return Result(false);
}

void TResultKeeper::Dealt(std::int32_t cols, std::int32_t rows, TLevel level)
{
    if (const auto left = Pending())
        write_(*left);
    puzzle_ = TResult();
    puzzle_.Cols = cols;
    puzzle_.Rows = rows;
    puzzle_.Level = level;
    started_ = false;
    solutionShown_ = false;
    recorded_ = false;
}

std::optional<TResult> TResultKeeper::Laid(bool complete)
{
    // A domino taken off the shown solution and laid back starts nothing.
    if (solutionShown_ || recorded_)
        return std::nullopt;
    started_ = true;
    if (!complete)
        return std::nullopt;
    const TResult solved = Result(true);
    recorded_ = true;
    write_(solved);
    return solved;
}

void TResultKeeper::SolutionShown()
{
    solutionShown_ = true;
}

void TResultKeeper::HintAsked()
{
    puzzle_.Hint = true;
}

void TResultKeeper::Undone()
{
    ++puzzle_.Undos;
}
