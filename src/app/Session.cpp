#include "app/Session.h"

#include "app/PuzzleMaker.h"
#include "model/Generate.h"
#include "model/LevelsAtSize.h"

TSession::TSession(Random& random) : game_(random)
{
    // Every new game, whatever started it, is what the next deal follows,
    // and what the worker makes ahead.
    game_.Listen(
        [this](const TGameChange& change) {
            if (change.Kind != TChange::Dealt)
                return;
            chosen_ = Current();
            if (maker_)
                maker_->Want({chosen_.Rows, chosen_.Level});
        },
        false, TGame::TPhase::First);
    // A puzzle made ahead is dealt as it was made.
    game_.SetDealer([this](TPuzzle& puzzle, TLevel level) {
        if (maker_ && maker_->DealInto(puzzle, level))
            return TDealResult{true, 1, 1};
        return dealer_ ? dealer_(puzzle, level) : DealNumbersAtLevel(puzzle, level);
    });
}

TSession::~TSession() = default;

void TSession::MakeAhead(std::uint32_t seed)
{
    maker_ = std::make_unique<TPuzzleMaker>(seed);
    maker_->Want({chosen_.Rows, chosen_.Level});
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
    // The work in hand for another choice is thrown away now, not after this deal.
    if (maker_)
        maker_->Want({chosen_.Rows, chosen_.Level});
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
