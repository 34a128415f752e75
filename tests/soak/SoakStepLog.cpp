/*
 * Turns the steps of a running game into lines of text, and plays such lines onto a second game to
 * see that it gets to the same place. On the writing side a change of game is first queued as a
 * line; once the game is recorded, the saving callback runs and the queued lines go out with the
 * game's counts and play time. On the replay side each line is taken apart again, its colours are
 * queued as random draws, the same call is made on the game, and the counts are compared. The
 * formatting and parsing helpers must therefore change together.
 */
#include "SoakStepLog.h"
#include "model/Date.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace soak {
namespace {

std::string Cell(TCellAt at) { return std::to_string(at.Col) + " " + std::to_string(at.Row); }

// The commas and semicolons leave no blanks, so the whole list reads back as one word: the edges
// (0,1)-(1,1) and (2,3)-(2,4) become "0,1,1,1;2,3,2,4".
std::string Edges(const std::vector<TEdge>& edges)
{
    std::string text;
    for (const auto& [a, b] : edges)
        text += (text.empty() ? "" : ";") + std::to_string(a.Col) + "," + std::to_string(a.Row) + "," +
                std::to_string(b.Col) + "," + std::to_string(b.Row);
    return text;
}

// Splits text at sep; an empty text has no parts.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // An empty part in the middle is kept, so "1;;2" gives three parts and the readers below
    // reject the second; a separator at the very end adds none.
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// Reads what Edges wrote, the first cell of an edge as Anchor and the second as Partner, the form
// SetMarks takes. An empty list counts as a failure.
bool ReadEdges(const std::string& text, std::vector<TPlacement>& edges)
{
    for (const std::string& edge : Split(text, ';')) {
        TPlacement p;
        char c1 = 0, c2 = 0, c3 = 0;
        std::istringstream in(edge);
        if (!(in >> p.Anchor.Col >> c1 >> p.Anchor.Row >> c2 >> p.Partner.Col >> c3 >> p.Partner.Row) || c1 != ',' ||
            c2 != ',' || c3 != ',')
            return false;
        edges.push_back(p);
    }
    return !edges.empty();
}

bool ReadColours(const std::string& text, std::vector<TColor>& colours)
{
    for (const std::string& part : Split(text, ';')) {
        std::istringstream in(part);
        TColor colour = 0;
        if (!(in >> colour))
            return false;
        colours.push_back(colour);
    }
    return true;
}

} // namespace

std::string FormatPuzzle(const TPuzzleData& puzzle)
{
    std::string numbers;
    // The numbers run together without a separator, 3, 0, 5 as "305", and ParsePuzzle takes one
    // character for each, so this works only for numbers of a single digit.
    for (const std::int32_t n : puzzle.Numbers)
        numbers += std::to_string(n);
    std::string tiling;
    // Only the anchor and a direction are kept: H when both cells share a row, else V. A domino on
    // (2,3) and (3,3) is "2,3H"; ParsePuzzle gets the partner back from PartnerOfAnchor.
    for (const TPlacement& p : puzzle.Tiling)
        tiling += (tiling.empty() ? "" : ";") + std::to_string(p.Anchor.Col) + "," + std::to_string(p.Anchor.Row) +
                  (p.Anchor.Row == p.Partner.Row ? "H" : "V");
    // A day's puzzle keeps its date: the same numbers played as a code are
    // another game.
    return std::to_string(puzzle.Rows) + " " + std::to_string(int(puzzle.Level)) + " " +
           std::to_string(puzzle.Rating.Coverings) + " " + std::to_string(int(puzzle.Rating.Level)) + " " + numbers +
           " " + tiling + (puzzle.Daily ? " daily " + WriteDate(*puzzle.Daily) : std::string());
}

// Fills puzzle as it reads, so after false it may hold a mix of old and new parts and must not be
// used.
bool ParsePuzzle(const std::string& text, TPuzzleData& puzzle)
{
    std::istringstream in(text);
    int level = 0;
    int rated = 0;
    std::string numbers;
    std::string tiling;
    if (!(in >> puzzle.Rows >> level >> puzzle.Rating.Coverings >> rated >> numbers >> tiling))
        return false;
    puzzle.Level = TLevel(level);
    puzzle.Rating.Level = TLevel(rated);
    puzzle.Numbers.clear();
    for (const char digit : numbers)
        puzzle.Numbers.push_back(digit - '0');
    puzzle.Tiling.clear();
    for (const std::string& part : Split(tiling, ';')) {
        TPlacement p;
        char comma = 0;
        char dir = 0;
        std::istringstream cell(part);
        if (!(cell >> p.Anchor.Col >> comma >> p.Anchor.Row >> dir) || comma != ',' || (dir != 'H' && dir != 'V'))
            return false;
        p.Partner = PartnerOfAnchor(p.Anchor, dir);
        puzzle.Tiling.push_back(p);
    }
    // The date is optional in the text, so one left from an earlier use of puzzle has to go first.
    // If a further word follows, it must be "daily" with a date that ReadDate accepts.
    puzzle.Daily.reset();
    std::string word;
    std::string date;
    if (in >> word) {
        if (word != "daily" || !(in >> date))
            return false;
        puzzle.Daily = ReadDate(date);
        if (!puzzle.Daily)
            return false;
    }
    return true;
}

// Takes the bytes from the highest to the lowest: 0xE34041 gives the draws 163, 0 and 1. After
// false, draws may be partly or wholly filled.
bool ColourDraws(TColor colour, int draws[3])
{
    // Each draw is lifted by 0x40 into its byte: 0x40..0xE3, no carry.
    for (int i = 0; i < 3; ++i) {
        const int byte = int((colour >> (8 * (2 - i))) & 0xFF);
        if (byte < 0x40 || byte > 0x40 + 163)
            return false;
        draws[i] = byte - 0x40;
    }
    // The loop sees only the low three bytes; without this test 0x1404040 would pass as three
    // draws of 0.
    return colour <= 0xFFFFFF;
}

// ---------------------------------------------------------------------------

StepLog::StepLog(TGame& game, const std::string& path, std::function<void()> saved, std::function<std::string()> shown)
    : game_(game), fd_(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600)), saved_(std::move(saved)),
      shown_(std::move(shown)), facts_(game.Facts())
{
    // Without a file the game plays on unlogged: Recorded returns at once, before saved_, and
    // Write writes nothing.
    if (fd_ < 0)
        std::perror("soak: the step log");
    // Both callbacks hold this object and the destructor does not unhook them, hence the rule that
    // the game must not outlive the log.
    game_.Listen([this](const TGameChange& change) { Heard(change); });
    game_.WhenRecorded([this] { Recorded(); });
}

StepLog::~StepLog()
{
    if (fd_ >= 0)
        close(fd_);
}

// Only queues the line. The counts and the play time are added in Recorded, when the game has
// taken the step in.
void StepLog::Heard(const TGameChange& change)
{
    const TBoard board = game_.State().Board;
    const auto colourOf = [&board](TCellAt at) { return std::to_string(board[at.Col][at.Row].Color); };
    std::string line;
    switch (change.Kind) {
    case TChange::Dealt:
        // A resumed game comes before the log does, in the worker's start.
        line = std::string(change.Resumed ? "resumed " : "new ") + FormatPuzzle(game_.Puzzle());
        break;
    case TChange::Laid: {
        const TLaidDomino& laid = change.Laid.at(0);
        line = "lay " + Cell(laid.Anchor) + " " + Cell(laid.Partner) + " " + colourOf(laid.Anchor);
        break;
    }
    case TChange::TakenOff:
        line = "off " + Cell(change.TakenOff.at(0).Anchor);
        break;
    case TChange::EdgeMark:
        // A removed mark comes only from a toggle; set marks as several at once.
        if (!change.MarksRemoved.empty())
            line = "mark " + Cell(change.MarksRemoved.at(0).first) + " " + Cell(change.MarksRemoved.at(0).second);
        else
            line = "marks " + Edges(change.MarksSet);
        break;
    case TChange::Reset:
        line = "reset";
        break;
    // The colours alone are enough, as the tiling stands in the puzzle's own line. They follow the
    // tiling's order, in which the replay queues its draws.
    case TChange::Solution: {
        std::string colours;
        for (const TPlacement& p : game_.Puzzle().Tiling)
            colours += (colours.empty() ? "" : ";") + colourOf(p.Anchor);
        line = "solution " + colours;
        break;
    }
    case TChange::Restored:
        line = change.StepBack ? "undo" : "redo";
        break;
    case TChange::None:
        return;
    }
    pending_.push_back(line);
}

// Tells a step from a mere change of facts by whether Heard has queued anything, and finds the
// change by comparing with facts_, the facts at the last call. If the hint and the time both
// changed, only "hint" is written.
void StepLog::Recorded()
{
    if (fd_ < 0)
        return;
    saved_();
    const TPlayFacts& facts = game_.Facts();
    const std::string figures = " = " + std::to_string(game_.Position().Laid.size()) + " " +
                                std::to_string(game_.UndoSteps()) + " " + std::to_string(game_.RedoSteps()) + " " +
                                std::to_string(facts.ElapsedMs);
    if (pending_.empty()) {
        // Not a step: the hint asked for, or play time passed. The clock
        // tells its time when it stops, also while a step that stops it is
        // being told, before this log has heard the step: such a line has
        // no figures of the board.
        if (facts.HintUsed && !facts_.HintUsed)
            Write("hint");
        else if (facts.ElapsedMs != facts_.ElapsedMs)
            Write("time " + std::to_string(facts.ElapsedMs));
    }
    // A new puzzle's line says what the window shows of it, in the same
    // write: a kill leaves both or neither.
    for (const std::string& line : pending_)
        Write(line + figures + (line.rfind("new ", 0) == 0 ? "\t" + shown_() : std::string()));
    pending_.clear();
    facts_ = facts;
}

void StepLog::EventDone(long index) { Write("event " + std::to_string(index)); }

// Line and newline go out in a single call. A short write is reported like a failed one and not
// tried again.
void StepLog::Write(const std::string& line)
{
    const std::string text = line + "\n";
    if (fd_ >= 0 && write(fd_, text.data(), text.size()) != ssize_t(text.size()))
        std::perror("soak: the step log");
}

// ---------------------------------------------------------------------------

StepReplay::StepReplay() : game_(colours_) {}

// Draws left over mean the game drew fewer than were queued; a wrong growth of Ranges, counted
// from before the step, means it drew another number than expected.
bool StepReplay::Drawn(std::size_t drawnBefore, std::size_t draws) const
{
    // Every colour drawn as the worker's was, and nothing else drawn.
    return colours_.Remaining() == 0 && colours_.Ranges().size() == drawnBefore + draws;
}

bool StepReplay::Start(const TPuzzleData& puzzle)
{
    solutionShown_ = false;
    // A new game's clock may stand lower than the last one's, and Play would otherwise refuse its
    // line as time going back.
    elapsed_ = 0;
    return game_.StartPuzzle(puzzle).Changed();
}

// The game picks its colours from colours_, so the logged colour is turned into its three draws
// and queued before the call. It is checked first, so a bad colour queues nothing.
bool StepReplay::Lay(TCellAt anchor, TCellAt partner, TColor colour)
{
    int draws[3];
    if (!ColourDraws(colour, draws))
        return false;
    const std::size_t drawnBefore = colours_.Ranges().size();
    for (const int draw : draws)
        colours_.Push(draw);
    return game_.Lay(anchor, partner).Kind == TChange::Laid && Drawn(drawnBefore, 3);
}

bool StepReplay::Solution(const std::vector<TColor>& colours)
{
    const std::size_t drawnBefore = colours_.Ranges().size();
    for (const TColor colour : colours) {
        int draws[3];
        if (!ColourDraws(colour, draws))
            return false;
        for (const int draw : draws)
            colours_.Push(draw);
    }
    solutionShown_ = true;
    return game_.ShowSolution().Kind == TChange::Solution && Drawn(drawnBefore, 3 * colours.size());
}

// Lines without figures are dealt with first. For a step, the figures are cut off, the verb's
// arguments replayed, and only then the time and the counts compared.
bool StepReplay::Play(const std::string& line, std::string& why)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "event")
        return true;
    if (verb == "hint") {
        game_.UseHint();
        return true;
    }
    if (verb == "time") {
        std::int64_t elapsed = -1;
        if (!(in >> elapsed) || elapsed < elapsed_) {
            why = "the play time went back from " + std::to_string(elapsed_) + " ms";
            return false;
        }
        elapsed_ = elapsed;
        return true;
    }
    const auto tab = line.find('\t');
    // The search starts at the tab, since the window's text after it may hold " = " as well.
    // Without a tab it starts at the line's end.
    const auto figuresAt = line.rfind(" = ", tab);
    if (figuresAt == std::string::npos) {
        why = "no figures";
        return false;
    }
    std::size_t placed = 0, undo = 0, redo = 0;
    std::int64_t elapsed = 0;
    // In "off 2 3 = 5 12 0 48000" the figures start at 7 + 3 = 10 and read as 5 dominoes, 12 undo
    // steps, 0 redo steps and 48000 ms. Without a tab the length is huge, and substr stops at the
    // line's end.
    if (!(std::istringstream(line.substr(figuresAt + 3, tab - figuresAt - 3)) >> placed >> undo >> redo >> elapsed)) {
        why = "no figures";
        return false;
    }
    const std::string args = line.substr(verb.size(), figuresAt - verb.size());
    std::istringstream a(args);
    bool played = false;
    if (verb == "new") {
        TPuzzleData puzzle;
        played = tab != std::string::npos && ParsePuzzle(args, puzzle) && Start(puzzle);
        if (played)
            shown_ = line.substr(tab + 1);
    } else if (verb == "lay") {
        TCellAt anchor, partner;
        TColor colour = 0;
        played = bool(a >> anchor.Col >> anchor.Row >> partner.Col >> partner.Row >> colour) && Lay(anchor, partner, colour);
    } else if (verb == "off") {
        TCellAt cell;
        played = bool(a >> cell.Col >> cell.Row) && game_.TakeOff(cell).Kind == TChange::TakenOff;
    } else if (verb == "mark") {
        TCellAt x, y;
        played = bool(a >> x.Col >> x.Row >> y.Col >> y.Row) && game_.ToggleMark(x, y).Kind == TChange::EdgeMark;
    } else if (verb == "marks") {
        std::string text;
        std::vector<TPlacement> marks;
        // The game must report as many marks set as the line lists, so one it did not set fails
        // the step.
        played = bool(a >> text) && ReadEdges(text, marks) && game_.SetMarks(marks).MarksSet.size() == marks.size();
    } else if (verb == "reset") {
        played = game_.Reset().Kind == TChange::Reset;
    } else if (verb == "solution") {
        std::string text;
        std::vector<TColor> colours;
        played = bool(a >> text) && ReadColours(text, colours) && Solution(colours);
    } else if (verb == "undo" || verb == "redo") {
        played = (verb == "undo" ? game_.Undo() : game_.Redo()).Kind == TChange::Restored;
    } else {
        why = "no line of the log";
        return false;
    }
    if (!played) {
        why = "the step did not replay";
        return false;
    }
    // An equal time is fine, as two steps can share one reading of the clock.
    if (elapsed < elapsed_) {
        why = "the play time went back from " + std::to_string(elapsed_) + " ms to " + std::to_string(elapsed) + " ms";
        return false;
    }
    elapsed_ = elapsed;
    if (game_.Position().Laid.size() != placed || game_.UndoSteps() != undo || game_.RedoSteps() != redo) {
        why = "the replay has " + std::to_string(game_.Position().Laid.size()) + " dominoes, " +
              std::to_string(game_.UndoSteps()) + " steps to undo and " + std::to_string(game_.RedoSteps()) +
              " to redo where the worker had " + std::to_string(placed) + ", " + std::to_string(undo) + " and " +
              std::to_string(redo);
        return false;
    }
    return true;
}

} // namespace soak
