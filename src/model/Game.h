#pragma once
// Who owns what in the model wing: the game (this file) holds its puzzle
// privately and hands out only positions, changes and its record; the rules,
// the search, the hint (kind, rule, cells: no words), the generator, the
// codes and the record's lines beside it are plain functions over data. No
// Qt, no pixels, no files: the session (src/app) owns the game, the store
// (src/store) keeps it, the window (src/ui) shows it.
//
// The whole game as data, and the game's steps: a new game for a size and a
// level, a given puzzle, lay, take off, toggle a "no domino here" mark, set
// several at once, reset, show the solution, undo and redo. Each step returns,
// and tells everyone who listens, one change: what it changed, the position
// before and after, and whether the game is complete now. The position is
// built once per change, from this data; no part beside the game rebuilds or
// compares it. Every step goes into the game's own record, which is what the
// game file keeps and what a resumed game is replayed from. The boards and
// the set are the game's own: only positions, changes, the puzzle and the
// record leave it, and a laid domino's colour is chosen here, never the free
// cells' colour. Each change is handed to be saved before any listener hears
// of it, and listeners hear it in phases (TPhase). No Qt here.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/Cells.h"
#include "model/Date.h"
#include "model/EdgeMarks.h"
#include "model/Generate.h"
#include "model/History.h"
#include "model/Position.h"
#include "model/Puzzle.h"

// Where a domino of the set is: still to lay, laid by the player, or laid
// with the shown solution (the available list shows the last two blank and
// empty).
enum class TSetPlace : std::uint8_t { Available, Laid, Shown };

// Everything a change can touch: what a test compares before and after a
// step. The laid dominoes are the board's; the set's places are by set index.
struct TGameState {
    TBoard Board;
    std::vector<TSetPlace> Set;
    std::int32_t Placed = 0;
    TEdgeMarks EdgeMarks;
    friend bool operator==(const TGameState&, const TGameState&) = default;
};

inline bool operator==(const TRating& a, const TRating& b) { return a.Coverings == b.Coverings && a.Level == b.Level; }

// A puzzle as a code or the game file gives it.
struct TPuzzleData {
    std::int32_t Rows = 0;                // the board has Rows + 1 columns
    std::vector<std::int32_t> Numbers;    // row by row
    std::vector<TPlacement> Tiling;       // the hidden tiling the numbers were dealt on
    TRating Rating;                       // what "Dieses Puzzle:" says of it
    TLevel Level = TLevel::None;          // the level it was dealt for
    // The date of a day's puzzle, kept with it: a day's puzzle resumed on a
    // later day is still the puzzle of the day it was. None for any other.
    std::optional<TDate> Daily;
    friend bool operator==(const TPuzzleData&, const TPuzzleData&) = default;
};

// What a clock and the results need of a game; kept in the record and the file.
struct TPlayFacts {
    std::int64_t ElapsedMs = 0;   // play time; driven by a clock, 0 until one runs
    bool HintUsed = false;        // the hint was asked for in this game
    std::int32_t Undos = 0;       // undo steps taken in this game
    bool SolutionShown = false;   // "Lösung" was pressed in this game
    friend bool operator==(const TPlayFacts&, const TPlayFacts&) = default;
};

// The whole game as the file keeps it: the puzzle, the record of steps with
// the present in it, and the facts above. The board is replayed from it.
struct TGameRecord {
    TPuzzleData Puzzle;
    TBase Base;
    std::deque<TGameStep> Steps;
    std::size_t Present = 0;
    TPlayFacts Facts;
    friend bool operator==(const TGameRecord&, const TGameRecord&) = default;
};

// The record as the game hands it over to be saved: the steps are shared
// with the game, not copied, so that one can be taken after every step for a
// few microseconds. It stays as it was whatever the game does next, and may
// be read on another thread.
struct TGameSnapshot {
    TPuzzleData Puzzle;
    TBase Base;
    std::vector<TSharedStep> Steps;
    std::size_t Present = 0;
    TPlayFacts Facts;

    // The record it stands for.
    TGameRecord Record() const;
};

// What one step did.
struct TGameChange {
    TChange Kind = TChange::None;
    std::vector<TLaidDomino> Laid;     // dominoes that came onto the board
    std::vector<TLaidDomino> TakenOff; // dominoes that left it
    std::vector<TEdge> MarksSet;       // each mark by its left or upper cell first
    std::vector<TEdge> MarksRemoved;
    // The game before and after the step; the same object while nothing changed.
    std::shared_ptr<const TPosition> Before;
    std::shared_ptr<const TPosition> After;
    // Every domino of the set lies on the board.
    bool Complete = false;
    // An undo (StepBack) or redo, and the change that step takes back or makes
    // again; Finished: it came back to a board the player's own lay finished.
    bool StepBack = false;
    TChange Step = TChange::None;
    bool Finished = false;
    // A lay refused because its pair lies on the board already.
    bool NotAvailable = false;
    // An undo or redo with no step to take.
    bool NoStep = false;
    // A new game that is a saved one resumed, dominoes and marks on the board.
    bool Resumed = false;
    // A new game on a given puzzle (a code's), not dealt here.
    bool Given = false;
    // A new game's rating: what "Dieses Puzzle:" says of it.
    TRating Rating;

    bool Changed() const { return Kind != TChange::None; }
};

// The colour of a free cell; no domino is ever drawn in it.
inline constexpr TColor BoardBackground = 0xF0FFFF;

class TGame {
public:
    using Listener = std::function<void(const TGameChange&)>;
    // Deals the tiled board at a level (not None), as DealNumbersAtLevel does.
    using Dealer = std::function<TDealResult(TPuzzle&, TLevel)>;

    explicit TGame(Random& random);

    // The order a change is told in: the game is saved first (Saving), then
    // the listeners hear it phase by phase, in the order they subscribed
    // within a phase: First (what shapes the window for a new game), Parts
    // (the parts with a state of their own that others read: the cursor, the
    // number marks, the hint), Tell (what tells the player of it in words:
    // the screen reader's board and the sentences, which read those parts),
    // Last (the picture and the messages, whose boxes may wait for the
    // player); Recorded last of all.
    enum class TPhase : std::uint8_t { First, Parts, Tell, Last };
    // Listeners hear every change; with refusals, also a lay refused and an
    // undo or redo with no step (changes that changed nothing, told for the
    // message they call for).
    void Listen(Listener listener, bool refusals = false, TPhase phase = TPhase::Parts);
    // Told after every change of the record and of the play facts, before any
    // listener hears of it: where the game is saved, so that a box a listener
    // shows holds back no save.
    void WhenSaving(std::function<void()> save) { saving_.push_back(std::move(save)); }
    // Told after every change of the record and of the play facts, once all
    // listeners have heard.
    void WhenRecorded(std::function<void()> recorded) { recorded_.push_back(std::move(recorded)); }

    // How a level's deal is made; by default DealNumbersAtLevel within a budget.
    void SetDealer(Dealer dealer) { dealer_ = std::move(dealer); }

    // A new game: a random puzzle of rows x (rows + 1) dealt at the level, or
    // as it comes for None, rated, started and told as one change. Nothing
    // changes (and the change tells nothing) when no tiling could be laid.
    TGameChange NewGame(std::int32_t rows, TLevel level);
    // A new game on a given puzzle, which must fit (CheckPuzzle).
    TGameChange StartPuzzle(const TPuzzleData& puzzle);
    // A dealt puzzle (InitBoard, PlaceDominoes, DealNumbers, CopyBoard and
    // ClearBoard done) starts: nothing laid, no marks, the set available;
    // given: the puzzle came from outside (StartPuzzle).
    TGameChange Start(bool given = false);
    // Lays a domino from the start cell to the end cell, both playing cells,
    // if they are free neighbours and their pair is still available.
    TGameChange Lay(TCellAt from, TCellAt to);
    // Takes the domino on a covered playing cell off.
    TGameChange TakeOff(TCellAt cell);
    // Sets or removes the mark between two free neighbouring playing cells.
    TGameChange ToggleMark(TCellAt a, TCellAt b);
    // Sets every mark of marks (each by the two cells beside it) that is
    // missing between two free neighbouring playing cells, all as one change.
    TGameChange SetMarks(const std::vector<TPlacement>& marks);
    // The dealt puzzle again, nothing laid.
    TGameChange Reset();
    // Every domino of the set on the board, as it was dealt.
    TGameChange ShowSolution();
    // One step back or forward through the record; a step the board does not
    // allow leaves the game as it was, and tells nobody.
    TGameChange Undo();
    TGameChange Redo();
    // The hint was asked for: no change of the game, a fact of the record.
    void UseHint();
    // Play time passed (a clock's tick).
    void AddPlayTime(std::int64_t milliseconds);
    // Asked for the play time run since it last told, before every save of a
    // step of this game (not of a new game's start, whose time is its own):
    // the step is saved with the time up to it.
    void CountPlayTime(std::function<std::int64_t()> untold) { untold_ = std::move(untold); }

    // The game as the file keeps it, and back: a record that does not fit its
    // puzzle or does not replay leaves the game as it was and gives false.
    TGameRecord Record() const;
    bool Resume(const TGameRecord& record);
    // The record, cheaply (TGameSnapshot).
    TGameSnapshot Snapshot() const;

    std::size_t UndoSteps() const { return history_.UndoSteps(); }
    std::size_t RedoSteps() const { return history_.RedoSteps(); }
    const TPlayFacts& Facts() const { return facts_; }
    // The puzzle on the board, its rating and the level it was dealt for.
    TPuzzleData Puzzle() const;
    const TRating& Rating() const { return rating_; }
    TLevel Level() const { return level_; }
    const std::optional<TDate>& Daily() const { return daily_; }

    // Everything a change can touch.
    TGameState State() const;
    // The game as it stands, built with the last change.
    const TPosition& Position() const { return *position_; }
    std::shared_ptr<const TPosition> SharedPosition() const { return position_; }
    // Laid dominoes in the order they came, oldest first; dominoes that came
    // together (a solution, an undo or redo) in board order.
    const std::vector<TPlacement>& LaidOrder() const { return laidOrder_; }
    bool Complete() const { return placed_ == static_cast<std::int32_t>(puzzle_.Dominoes.size()); }
    // The count of dominoes on the board.
    std::int32_t Placed() const { return placed_; }

    // Where each domino of the set is, in the set's order (Dominoes, larger
    // value first, ascending): what the lists beside the board show.
    const std::vector<TSetPlace>& SetPlaces() const { return setPlaces_; }
    // The set itself in that order.
    const std::vector<TDomino>& Set() const { return puzzle_.Dominoes; }

    // The board's shape: a playing cell, or one of the border ring too.
    bool IsPlayingCell(std::int32_t c, std::int32_t r) const { return puzzle_.IsPlayingCell(c, r); }
    bool IsOnBoard(std::int32_t c, std::int32_t r) const { return puzzle_.IsOnBoard(c, r); }
    // Where the deals and the dominoes' colours draw from from now on (tests).
    void SetRandom(Random& random) { puzzle_.SetRandom(random); }

private:
    // Builds the position after a step and tells of it; compare: the step
    // moved dominoes that the two positions tell.
    TGameChange Tell(TGameChange change, bool compare = false);
    // Tells the listeners of refusals of a change that changed nothing.
    TGameChange Refuse(TGameChange change);
    void Recorded();
    // Adds the play time run since the clock last told it.
    void CountUntold();
    TPosition Build() const;
    void Forget(const TGameChange& change);

    // The dominoes on the board as the record keeps them, in board order.
    std::vector<TOnBoard> OnBoard() const;
    // The set's index of a domino's pair, or -1.
    int SetIndex(std::int32_t a, std::int32_t b) const;
    // The domino of the set at index lies there with the shown solution.
    bool IsShown(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < setPlaces_.size() &&
               setPlaces_[static_cast<std::size_t>(index)] == TSetPlace::Shown;
    }
    // The single changes a step is made of; checked: false, and nothing
    // changed, where the board does not allow it.
    bool Put(const TOnBoard& domino);
    bool Remove(const TOnBoard& domino);
    bool SetMark(const TEdge& mark, bool set);
    bool Apply(const TGameStep& step, bool forward);
    // Puts back what State() gave: a step that failed halfway is undone.
    void Restore(const TGameState& state);
    // Keeps the cells a step is about to write in it: its dominoes' cells, or every cell.
    void Remember(TGameStep& step, bool everyCell = false) const;
    // The state a new puzzle starts in, told to nobody.
    void Begin();
    // The record played onto this game, checked at every step; told to nobody.
    bool Replay(const TGameRecord& record);
    // Lays the puzzle out on the boards, nothing on them; false if it does not fit.
    bool Shape(const TPuzzleData& puzzle);
    // The colour a new domino is drawn in.
    TColor NewColour() const { return DominoColor(puzzle_.Rand()); }

    // The puzzle's boards and set: the board as it stands, the hidden tiling.
    TPuzzle puzzle_;
    std::int32_t placed_ = 0;
    // The player's "no domino here" marks.
    TEdgeMarks edgeMarks_;
    std::shared_ptr<const TPosition> position_;
    std::vector<TSetPlace> setPlaces_;
    std::vector<TPlacement> laidOrder_;
    struct TListener {
        Listener Hear;
        bool Refusals = false;
        TPhase Phase = TPhase::Parts;
    };
    std::vector<TListener> listeners_;
    std::function<std::int64_t()> untold_;
    std::vector<std::function<void()>> saving_;
    std::vector<std::function<void()>> recorded_;
    Dealer dealer_;
    TRating rating_;
    TLevel level_ = TLevel::None;
    std::optional<TDate> daily_;
    THistory history_;
    TPlayFacts facts_;
};

// Whether a puzzle fits the game: a size the game offers, every number in
// 1..Rows, a tiling that covers every cell once with dominoes of two
// neighbouring cells, and the numbers on it the whole set once.
bool CheckPuzzle(const TPuzzleData& puzzle);
