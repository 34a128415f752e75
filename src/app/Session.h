#pragma once
// Who owns what, beyond one puzzle: the session. It holds the game (the model
// wing: the puzzle, its record of steps, the changes), the player's choices
// of size and level, and starts every game: a new deal, a puzzle's code, the
// saved game, --puzzle. The window (src/ui/window) lays out the controls,
// asks the session to start games and forwards the player's steps to its
// game; every part of the window listens to the game's changes. The files
// (the game file, the record of results) sit beside it in src/app.
//
// "Chosen" is what the next deal is dealt at: the size and level the player
// picked last. "Current" is the game on the board. A new game of any source
// makes its size and level the chosen ones; a deal that could not be laid
// leaves the game, and the choice the player made, as they are.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/Code.h"
#include "model/Game.h"
#include "model/Random.h"

class TPuzzleMaker;

class TSession {
public:
    struct TChoice {
        std::int32_t Rows = 5;
        TLevel Level = TLevel::None;
        bool operator==(const TChoice&) const = default;
    };
    // Starts the first game in the session's place: the saved one resumed,
    // or a new one; one that starts none leaves the session to deal.
    using Starter = std::function<void(TGame& game)>;

    // random: where deals and colours draw from; it must outlive the session.
    explicit TSession(Random& random);
    ~TSession();

    TGame& Game() { return game_; }
    const TGame& Game() const { return game_; }

    const TChoice& Chosen() const { return chosen_; }
    TChoice Current() const;

    // The first game of the session: the starter's, else a new deal at the
    // chosen size and level. Where the data folder is to be held for this
    // session alone, it is taken before this, so the first game is read
    // from a folder no other start writes.
    void StartFirst(const Starter& start);
    // A new deal at the chosen size and level; false, and nothing changed,
    // when no tiling could be laid.
    bool NewGame();
    // The player chose a size or a level: it is the chosen one, and a new
    // deal follows.
    bool Choose(const TChoice& choice);
    // The puzzle of an accepted code, as a new puzzle starts: its size is the
    // chosen one from now on, the chosen level stays (the next deal is at it),
    // and the solution is the code's covering. A day's puzzle comes with its
    // date, which the game keeps.
    bool StartFromCode(const TCodeCheck& code, std::optional<TDate> daily = {});
    // The code of the puzzle on the board.
    std::string PuzzleCode() const;

    // How a level's deal is made when none was made ahead (the window's,
    // with its busy cursor); DealNumbersAtLevel until one is given.
    void SetDealer(TGame::Dealer dealer) { dealer_ = std::move(dealer); }
    // From now on the next puzzle of the chosen size and level is made ahead
    // on a worker thread (seed: its random source), and a new deal at them
    // is that puzzle when it is ready.
    void MakeAhead(std::uint32_t seed);
    // The worker, once MakeAhead was called.
    TPuzzleMaker* Maker() { return maker_.get(); }

private:
    TGame game_;
    TChoice chosen_;
    TGame::Dealer dealer_;
    // Last, so it stops before the game goes.
    std::unique_ptr<TPuzzleMaker> maker_;
};
