#pragma once
// The clock's account of the time on the puzzle, kept by the session: it
// starts with every game and stops for good when the puzzle is solved or its
// solution shown; the window says whether the player is with the game, and
// shows the time. The game is told the time run with every step (saved with
// it, so a kill loses no more than the time since the last step), whenever
// the clock stands still, and every ten seconds while it runs.

#include <cstdint>

#include "model/Clock.h"

class TGame;

class TPlayClock {
public:
    // The time of the steady clock; the game must outlive the account.
    explicit TPlayClock(TGame& game);

    // A new puzzle at 0:00, or a resumed one at its saved time.
    void Start(std::int64_t elapsed = 0);
    // Solved, or its solution shown: the time run is told.
    void Stop();
    // The player is with the game (its window or one of its boxes active, not
    // minimised), or not: the time run so far is told.
    void SetActive(bool active);
    // Another time source from now on, the time so far kept (tests).
    void SetTimeSource(TTimeSource now);

    const TClock& Clock() const { return clock_; }
    std::int64_t Elapsed() const { return clock_.Elapsed(); }
    bool Running() const { return clock_.Running(); }
    // The time run since the game was last told.
    std::int64_t Untold() const;
    // Tells the game the time run since it was last told, as a change of its
    // own (while the clock runs on with no step).
    void Report();
    // The time run since the game was last told, counted as told from now:
    // what the game adds to the step it is about to save.
    std::int64_t TakeUntold();

private:
    TGame& game_;
    TTimeSource now_;
    TClock clock_;
    std::int64_t told_ = 0; // the clock's time as the game knows it
};
