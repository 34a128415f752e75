#include "app/Session.h"

#include "model/Generate.h"
#include "model/LevelsAtSize.h"

TSession::TSession(Random& random) : game_(random)
{
    // Every new game, whatever started it, is what the next deal follows.
    game_.Listen(
        [this](const TGameChange& change) {
            if (change.Kind == TChange::Dealt)
                chosen_ = Current();
        },
        false, TGame::TPhase::First);
}

TSession::TChoice TSession::Current() const
{
    return {game_.Position().Rows, game_.Level()};
}

void TSession::StartFirst(const Starter& start)
{
    if (start)
        start(game_);
    if (game_.Position().Rows == 0)
        NewGame();
}

bool TSession::NewGame()
{
    // Dealt, rated and started by the game, as one change every part hears of.
    return game_.NewGame(chosen_.Rows, chosen_.Level).Changed();
}

bool TSession::Choose(const TChoice& choice)
{
    // A level not made at the size chosen gives way to the hardest one that is.
    chosen_ = {choice.Rows, LevelMadeAt(choice.Level, choice.Rows)};
    return NewGame();
}

bool TSession::StartFromCode(const TCodeCheck& code, std::optional<TDate> daily)
{
    TPuzzleData puzzle;
    puzzle.Rows = code.Rows;
    puzzle.Numbers = code.Numbers;
    // The solver's covering is the hidden tiling.
    puzzle.Tiling = code.Covering;
    puzzle.Rating = RateNumbers(code.Cols, code.Rows, code.Numbers);
    // The level chosen stays: the next "Neues Puzzle" deals at it, unless
    // it is not made at the code's size.
    puzzle.Level = LevelMadeAt(chosen_.Level, code.Rows);
    puzzle.Daily = daily;
    return game_.StartPuzzle(puzzle).Changed();
}

std::string TSession::PuzzleCode() const
{
    const TPosition& position = game_.Position();
    return WriteCode(position.Cols, position.Rows, position.Numbers);
}
