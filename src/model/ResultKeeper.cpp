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

void TResultKeeper::Leave()
{
    if (const auto left = Pending()) {
        recorded_ = true;
        write_(*left);
    }
}

void TResultKeeper::Dealt(std::int32_t cols, std::int32_t rows, TLevel level, std::optional<TDate> daily)
{
    Leave();
    puzzle_ = TResult();
    puzzle_.Cols = cols;
    puzzle_.Rows = rows;
    puzzle_.Level = level;
    puzzle_.Daily = daily;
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
    // A started puzzle is final now: its line is written at once, so a kill
    // after this loses nothing of the record.
    Leave();
}

void TResultKeeper::Used(bool hint, std::int32_t undos)
{
    puzzle_.Hint = hint;
    puzzle_.Undos = undos;
}

void TResultKeeper::Resumed(bool started, bool solved, bool solutionShown)
{
    started_ = started;
    // A started puzzle whose solution was shown was recorded then.
    recorded_ = solved || (started && solutionShown);
    solutionShown_ = solutionShown;
}
