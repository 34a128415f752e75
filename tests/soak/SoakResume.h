#pragma once
// The judge of the resumed game: after every kill or close of the worker,
// the game the next worker starts with must be the last state the log says
// the worker reached, or that state and the one step in flight whose line
// was not written yet; a game that state has solved or shown solved is not
// resumed, and a new puzzle of its size and level takes its place.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SoakEvents.h"
#include "SoakStepLog.h"

namespace soak {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Everything of a game that must come back, field by field: the puzzle, the
// dominoes on the board with their colours, what is still available, the
// marks, the record of steps with the present in it and the play facts but
// the time, which is judged on its own.
Fields DescribeGame(const TGame& game);

// What a worker reports of the game it started with.
struct ResumedGame {
    Fields fields;           // DescribeGame of it
    TGameRecord record;      // its whole record, as the game file keeps it
    std::int64_t elapsed = 0;
    std::string shown;       // the groups' items and the rating's words, as a new puzzle's line has them
    std::string movedAside;  // where the store moved an unusable file, or empty
    std::string messages;    // what the message boxes said during the start
};

// The report's two files in the run's folder, and back: false while the
// worker has not written them whole.
void WriteResumed(const std::string& folder, int life, const TGame& game, const std::string& shown,
                  const std::string& movedAside, const std::string& messages);
bool ReadResumed(const std::string& folder, int life, ResumedGame& resumed);

// What may have happened in flight when the worker stopped: the event it
// was playing when it was killed (none after a close, or when it died in its
// start).
struct InFlight {
    bool killed = false;
    bool hasEvent = false;
    Event event;
    // How long the workers lived since the start of the one whose log was
    // replayed last: the clock cannot have run on longer.
    std::int64_t lifeMs = 0;
};

class ResumeJudge {
public:
    // Judges a worker's start against the last state reached; the
    // differences, empty when it fits. From then on the judge's game is the
    // resumed one.
    std::vector<std::string> Resumed(const ResumedGame& resumed, const InFlight& inFlight);
    // Replays a worker's log onto the judge's game; what did not replay.
    std::vector<std::string> Replay(const std::vector<std::string>& lines);

    // How the starts turned out, for the run's figures.
    const std::map<std::string, long>& Counts() const { return counts_; }

private:
    std::vector<std::string> SamePuzzle(const ResumedGame& resumed, const InFlight& inFlight);
    std::vector<std::string> NewPuzzle(const ResumedGame& resumed, const InFlight& inFlight);
    // The one step in flight, found in the resumed record, played onto the
    // judge's game: its name; empty when the record has none more; the name
    // after a '!' when the record is not the game's and one such step more.
    std::string PlayInFlight(const TGameRecord& resumed);
    // The groups and the rating's words the window must show for the game.
    std::vector<std::string> CheckShown(const std::string& shown);
    bool Resumable() const;

    StepReplay replay_;
    bool started_ = false;
    std::map<int, int> levelItems_;             // level -> its item, as the worker showed them
    std::map<std::pair<int, int>, std::string> ratingWords_; // coverings and level -> the rating's words
    std::map<std::string, long> counts_;
};

// Whether an event can deal a new puzzle, show the solution or redo: one
// that reaches a button or a key, or goes through the window, which routes
// it to whatever lies under it.
bool MayReachCommands(const Event& event);

} // namespace soak
