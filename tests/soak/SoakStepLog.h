#pragma once
// The worker's own log of the steps it took, one line per step of the game,
// and the plain replay of those lines onto a fresh game.
//
// A line is written once the step's state is in the game file (the store
// has saved it, and the worker has made sure it is on disk), so a kill
// leaves the file at the log's last line or at most one step past it. Each
// line goes to the file in one write of its own, so a kill cuts no line
// but the one being written, and that one has no newline yet.
//
// The lines (C R a cell, COLOUR a TColor in decimal):
//   new ROWS LEVEL COVERINGS RATEDLEVEL NUMBERS TILING   a new puzzle: its numbers row by row, its tiling as C,RD;...,
//                                                        and after a tab what the window shows of it:
//                                                        SIZEITEM LEVELITEM and the rating's words
//   lay C R C R COLOUR    off C R    mark C R C R    marks C,R,C,R;...
//   reset    solution COLOUR;...    undo    redo
//   hint                                                 the hint was asked for
//   time MS                                              the play time the clock told
//   event N                                              event N of the life's list is done
// Every line of a step ends in "= PLACED UNDO REDO ELAPSED": the dominoes on
// the board, the steps to undo and redo and the play time after it, which
// the replay checks it reaches too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Game.h"
#include "model/Random.h"

namespace soak {

class StepLog {
public:
    // Hears every change of game and writes it once the game is recorded;
    // the game must not outlive the log. saved runs first, each time: it
    // makes sure the newest state is on disk. shown gives the groups' items
    // and the rating's words.
    StepLog(TGame& game, const std::string& path, std::function<void()> saved, std::function<std::string()> shown);
    ~StepLog();
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    void EventDone(long index);

private:
    void Heard(const TGameChange& change);
    void Recorded();
    void Write(const std::string& line);

    TGame& game_;
    int fd_ = -1;
    std::function<void()> saved_;
    std::function<std::string()> shown_;
    std::vector<std::string> pending_;
    TPlayFacts facts_;
};

// The colour's three draws, blue, green and red, as DominoColor makes them;
// false for a colour no draw makes.
bool ColourDraws(TColor colour, int draws[3]);

// A game to replay a log onto, and what the replay checks.
class StepReplay {
public:
    StepReplay();
    TGame& Game() { return game_; }
    const TGame& Game() const { return game_; }
    // Plays the next line; false, with why, when it is no line of the log or
    // the game does not come where the worker's did. An "event" line
    // changes nothing.
    bool Play(const std::string& line, std::string& why);

    // The puzzle started with StartPuzzle, as a new game line does.
    bool Start(const TPuzzleData& puzzle);
    // One step of the game with the draws its colours take: a lay, the
    // solution's dominoes in board order.
    bool Lay(TCellAt anchor, TCellAt partner, TColor colour);
    bool Solution(const std::vector<TColor>& colours);

    // The play time the log told last, and what the window showed of the last new puzzle.
    std::int64_t Elapsed() const { return elapsed_; }
    const std::string& Shown() const { return shown_; }
    void SetShown(std::string shown) { shown_ = std::move(shown); }
    // "Lösung" was pressed since the last new puzzle.
    bool SolutionShown() const { return solutionShown_; }
    void SetSolutionShown() { solutionShown_ = true; }

private:
    bool Drawn(std::size_t drawnBefore, std::size_t draws) const;

    ScriptedRandom colours_;
    TGame game_;
    std::int64_t elapsed_ = 0;
    std::string shown_;
    bool solutionShown_ = false;
};

// The puzzle's parts as the log writes them, and back.
std::string FormatPuzzle(const TPuzzleData& puzzle);
bool ParsePuzzle(const std::string& text, TPuzzleData& puzzle);

} // namespace soak
