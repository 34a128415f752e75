#pragma once
// The time on the puzzle: it runs while the window is active and the puzzle
// unsolved, stands still while the player is away, and stops for good once
// the puzzle is solved or its solution shown. The time itself comes from a
// source handed in, so tests move it by hand. No Qt here.

#include <cstdint>
#include <functional>
#include <string>

// Milliseconds of a steady clock: only differences between two readings count.
using TTimeSource = std::function<std::int64_t()>;

class TClock {
public:
    explicit TClock(TTimeSource now);

    // A puzzle begins at elapsed milliseconds: 0 for a new one, the saved
    // time for a resumed one. It runs as soon as it is active.
    void Start(std::int64_t elapsed = 0);
    // The window is active and not minimised, or not.
    void SetActive(bool active);
    // Solved, or the solution shown: the time stays as it is until the next Start.
    void Stop();

    std::int64_t Elapsed() const;
    bool Running() const { return active_ && !stopped_; }
    bool Stopped() const { return stopped_; }

private:
    void Bank();

    TTimeSource now_;
    std::int64_t banked_ = 0; // the time run before the present run began
    std::int64_t since_ = 0;  // when the present run began
    bool active_ = false;
    bool stopped_ = false;
};

// A time as the clock shows it: "m:ss", from an hour on "h:mm:ss"; the
// seconds begun are not counted.
std::string ClockText(std::int64_t milliseconds);
