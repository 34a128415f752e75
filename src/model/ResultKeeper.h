#pragma once
// Which puzzles make a line in the record of results, and when: a puzzle
// counts as played from the player's first domino on; it is recorded when it
// becomes final: the player solves it, its solution is shown, or it is left
// for another unsolved. The shown solution solves nothing: a started puzzle
// whose solution was shown is recorded as not solved at that moment. Each
// puzzle makes one line at most. No Qt here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/Clock.h"
#include "model/Record.h"

class TResultKeeper {
public:
    // Adds a result to the record.
    using Writer = std::function<void(const TResult&)>;
    // The present moment in UTC, as a result's When.
    using Now = std::function<std::string()>;

    // The time on each puzzle is the clock's.
    TResultKeeper(const TClock& clock, Writer write, Now now);

    // A new puzzle on the board; the one before is recorded if it is owed.
    // Call before the clock starts on the new one.
    // A day's puzzle comes with its date, which its line keeps.
    void Dealt(std::int32_t cols, std::int32_t rows, TLevel level, std::optional<TDate> daily = {});
    // The player laid a domino; complete: every domino lies now. The result
    // of a puzzle this solved, recorded just now.
    std::optional<TResult> Laid(bool complete);
    // The solution was shown: a started puzzle is recorded now.
    void SolutionShown();
    // The puzzle is left with no other to follow it here (a game that will
    // not be resumed, closed): recorded now if it is owed.
    void Leave();
    // What the player used of help so far on the puzzle on the board.
    void Used(bool hint, std::int32_t undos);
    // The puzzle just dealt is a saved one resumed: started, or solved
    // (and so recorded), or its solution shown before (recorded if started).
    void Resumed(bool started, bool solved, bool solutionShown);

    // The puzzle on the board as its line would read if it were left now:
    // none unless it has been started and is not recorded yet.
    std::optional<TResult> Pending() const;

private:
    TResult Result(bool solved) const;

    const TClock& clock_;
    Writer write_;
    Now now_;
    TResult puzzle_;          // size, level, help so far
    bool started_ = false;
    bool solutionShown_ = false;
    bool recorded_ = false;
};
