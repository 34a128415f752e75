#pragma once
// The whole state of one game as data, and the game's steps: lay, take off,
// toggle a "no domino here" mark, set several at once, reset, show the solution, start a dealt
// puzzle, restore an earlier state. Each step returns, and tells everyone who
// listens, one change: what it changed, the position before and after, and
// whether the game is complete now. The position is built once per change,
// from this data; no part beside the game rebuilds or compares it. No Qt here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Cells.h"
#include "model/EdgeMarks.h"
#include "model/History.h"
#include "model/Labels.h"
#include "model/Position.h"
#include "model/Puzzle.h"

using TEntries = std::vector<std::pair<std::string, std::int32_t>>;

// A list as the game keeps it, entry for entry as its list box shows it: text
// and tag. A sorted one puts every new entry after the last entry whose text
// is not greater, in plain byte order, as the sorted list box does.
class TEntryList final : public DominoList {
public:
    explicit TEntryList(bool sorted = false) : sorted_(sorted) {}

    int Count() const override { return static_cast<int>(entries_.size()); }
    std::string Text(int index) const override { return entries_.at(static_cast<std::size_t>(index)).first; }
    void Clear() override { entries_.clear(); }
    void Append(const std::string& text) override { AddTagged(text, 0); }
    // Adds an entry with its tag and returns the position it went to.
    int AddTagged(const std::string& text, std::int32_t tag);
    std::int32_t Tag(int index) const { return entries_.at(static_cast<std::size_t>(index)).second; }
    void SetTag(int index, std::int32_t tag) { entries_.at(static_cast<std::size_t>(index)).second = tag; }
    void SetText(int index, const std::string& text) { entries_.at(static_cast<std::size_t>(index)).first = text; }
    void Delete(int index) { entries_.erase(entries_.begin() + index); }

    const TEntries& Entries() const { return entries_; }
    void SetEntries(TEntries entries) { entries_ = std::move(entries); }

private:
    bool sorted_;
    TEntries entries_;
};

using TEdge = std::pair<TCellAt, TCellAt>;

// What one step did. Room is left for more kinds of step: a later one may
// deal a puzzle of a chosen difficulty.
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
    // A restored state: whether it was a step back (undo) or forward (redo),
    // and the change that step takes back or makes again.
    bool StepBack = false;
    TChange Step = TChange::None;
    // A lay refused because its pair lies on the board already.
    bool NotAvailable = false;

    bool Changed() const { return Kind != TChange::None; }
};

class TGame : public TPuzzle {
public:
    using Listener = std::function<void(const TGameChange&)>;

    explicit TGame(Random& random);

    // Listeners hear every change in the order they subscribed.
    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    // A dealt puzzle (InitBoard, PlaceDominoes, DealNumbers, CopyBoard and
    // ClearBoard done) starts: nothing laid, no marks, the set available.
    TGameChange Start();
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
    // An earlier state back, by undo (back) or redo, retaking or remaking step.
    TGameChange Restore(const TGameState& state, bool back = true, TChange step = TChange::Restored);

    // Everything a change can touch: what undo keeps.
    TGameState State() const;
    // The game as it stands, built with the last change.
    const TPosition& Position() const { return *position_; }
    std::shared_ptr<const TPosition> SharedPosition() const { return position_; }
    // Laid dominoes in the order they came, oldest first; dominoes that came
    // together (a solution, a restored state) in board order.
    const std::vector<TPlacement>& LaidOrder() const { return laidOrder_; }
    bool Complete() const { return Placed == static_cast<std::int32_t>(Dominoes.size()); }

    // The count of dominoes on the board.
    std::int32_t Placed = 0;
    // The available list: one entry per domino of the set, in the set's order,
    // blank while it lies on the board; and the used list, sorted.
    TEntryList Available{false};
    TEntryList Used{true};
    // The player's "no domino here" marks.
    TEdgeMarks EdgeMarks;

private:
    // Builds the position after a step and tells of it; compare: the step
    // moved dominoes that the two positions tell.
    TGameChange Tell(TGameChange change, bool compare = false);
    TPosition Build() const;
    void Forget(const TGameChange& change);
    // Gives a domino the colour of its own the renderer would give it, so a
    // state kept for undo shows the same colours when it comes back.
    void ColourNew();

    std::shared_ptr<const TPosition> position_;
    std::vector<TPlacement> laidOrder_;
    std::vector<Listener> listeners_;
};
