/*
 * Reports a game that came back from its saved file and judges whether it is the one the log leads
 * to. One side flattens the game into named text fields with DescribeGame and writes them beside
 * the saved record; ReadResumed loads both again. The judge replays the log lines into replay_,
 * then compares the resumed fields with what DescribeGame says of the replayed game. Judging moves
 * replay_ on, by a step that was in flight or by a new puzzle, so the log lines must be replayed
 * before Resumed is called. The item numbers and rating words seen are kept from one check to the
 * next.
 */
#include "SoakResume.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "model/SavedGame.h"

namespace soak {
namespace {

std::string At(TCellAt at) { return std::to_string(at.Col) + "," + std::to_string(at.Row); }

// A shown domino anchored at column 2, row 3 in colour 4 reads "2,3", then its Dir, then "#4s";
// without Shown the "s" is left off. The order is that of the vector, so the same dominoes in
// another order compare as different.
std::string Dominoes(const std::vector<TOnBoard>& dominoes)
{
    std::string text;
    for (const TOnBoard& d : dominoes)
        text += (text.empty() ? "" : " ") + At(d.Anchor) + d.Dir + "#" + std::to_string(d.Color) + (d.Shown ? "s" : "");
    return text;
}

// An edge between the cells 1,2 and 1,3 reads "1,2|1,3"; no marks give an empty text.
std::string Marks(const std::vector<TEdge>& marks)
{
    std::string text;
    for (const auto& [a, b] : marks)
        text += (text.empty() ? "" : " ") + At(a) + "|" + At(b);
    return text;
}

// The lists are printed even when empty, so a step that lacks one still differs visibly from a
// step that has it.
std::string Step(const TGameStep& step)
{
    return "kind " + std::to_string(int(step.Kind)) + "; laid " + Dominoes(step.Laid) + "; off " +
           Dominoes(step.TakenOff) + "; marks set " + Marks(step.MarksSet) + "; removed " + Marks(step.MarksRemoved) +
           (step.Finished ? "; finished" : "");
}

// Writer and reader both build their names here, so they meet on the same file: life 3 with ".txt"
// gives "resumed-3.txt" in the folder.
std::string Path(const std::string& folder, int life, const char* suffix)
{
    return folder + "/resumed-" + std::to_string(life) + suffix;
}

// A field's value as a finding prints it: long ones cut.
std::string Short(const std::string& text)
{
    return text.size() <= 160 ? text : text.substr(0, 160) + "...";
}

// The number of dominoes that fill the board: 5 rows by 6 columns are 30 cells, hence 5 * 6 / 2 =
// 15 dominoes.
int SetSize(const TGame& game) { return game.Position().Rows * (game.Position().Rows + 1) / 2; }

// What the window showed, taken apart: the chosen item of the size group, that of the level group,
// and the rating's words. An empty text leaves both items at -1.
struct ShownParts {
    int sizeItem = -1;
    int levelItem = -1;
    std::string words;
};

ShownParts ReadShown(const std::string& shown)
{
    ShownParts parts;
    std::istringstream in(shown);
    in >> parts.sizeItem >> parts.levelItem;
    // Skipping the white space first drops the blank after the second number; blanks between the
    // words stay.
    std::getline(in >> std::ws, parts.words);
    return parts;
}

} // namespace

// The names serve as keys when SamePuzzle compares and the order counts when NewPuzzle does, so
// names must be unique and the order stable. Names must hold no tab and no field a line break,
// because WriteResumed puts one field on a line with a tab after the name. The play time is left
// out: it is judged as a range, not for equality.
Fields DescribeGame(const TGame& game)
{
    Fields fields;
    const TPuzzleData puzzle = game.Puzzle();
    fields.emplace_back("puzzle", FormatPuzzle(puzzle));
    std::string laid;
    // The colours are read from the board at both halves. The partner's is added just where it
    // differs, so "#3/5" tells of a domino whose halves disagree.
    const TBoard board = game.State().Board;
    for (const TLaidDomino& d : game.Position().Laid) {
        const TColor colour = board[d.Anchor.Col][d.Anchor.Row].Color;
        const TColor partner = board[d.Partner.Col][d.Partner.Row].Color;
        laid += (laid.empty() ? "" : " ") + At(d.Anchor) + d.Dir + " " + std::to_string(d.AnchorValue) + "-" + std::to_string(d.PartnerValue) + " #" + std::to_string(colour) +
                (partner != colour ? "/" + std::to_string(partner) : "");
    }
    fields.emplace_back("dominoes on the board", laid);
    std::string available;
    for (const TDomino& pair : game.Position().Available)
        available += (available.empty() ? "" : " ") + std::to_string(pair.A) + "-" + std::to_string(pair.B);
    fields.emplace_back("available", available);
    fields.emplace_back("marks", Marks(game.Position().EdgeMarks.All()));
    const TGameRecord record = game.Record();
    fields.emplace_back("record's base", "dominoes " + Dominoes(record.Base.Dominoes) + "; marks " + Marks(record.Base.Marks));
    // "2 of 3" means that three steps are recorded and the last of them is undone.
    fields.emplace_back("record's present", std::to_string(record.Present) + " of " + std::to_string(record.Steps.size()));
    for (std::size_t i = 0; i < record.Steps.size(); ++i)
        fields.emplace_back("record's step " + std::to_string(i + 1), Step(record.Steps[i]));
    fields.emplace_back("hint used", record.Facts.HintUsed ? "yes" : "no");
    fields.emplace_back("undos", std::to_string(record.Facts.Undos));
    fields.emplace_back("solution shown", record.Facts.SolutionShown ? "yes" : "no");
    return fields;
}

// The JSON record is written and closed before the text file gets its final name, so a reader that
// finds the text file can go on to the record.
void WriteResumed(const std::string& folder, int life, const TGame& game, const std::string& shown,
                  const std::string& movedAside, const std::string& messages)
{
    QFile json(QString::fromStdString(Path(folder, life, ".json")));
    // QFile buffers its writes; flushing here brings a write error out while it can still be
    // reported, as the result of close() is not looked at.
    if (!json.open(QIODevice::WriteOnly) || json.write(WriteSavedGame(game.Record())) < 0 || !json.flush())
        std::perror("soak: the resumed game's record");
    json.close();
    // The fields last, under a name of their own until whole: their file
    // says the report is there.
    const std::string text = Path(folder, life, ".txt");
    {
        // The inner block ends the stream's life, which flushes and closes the file before it is
        // renamed.
        std::ofstream out(text + ".part");
        for (const auto& [name, value] : DescribeGame(game))
            out << name << '\t' << value << '\n';
        out << "elapsed\t" << game.Facts().ElapsedMs << '\n';
        out << "shown\t" << shown << '\n';
        out << "moved aside\t" << movedAside << '\n';
        out << "messages\t" << messages << '\n';
    }
    // On POSIX the rename takes effect in one go: a reader sees either no report under this name
    // or the whole one.
    std::rename((text + ".part").c_str(), text.c_str());
}

// False means no report yet, a line without a tab, or a record that can't be read. The fields are
// appended and a failure can leave resumed half filled, so pass a fresh object for each attempt.
bool ReadResumed(const std::string& folder, int life, ResumedGame& resumed)
{
    std::ifstream in(Path(folder, life, ".txt"));
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        // The first tab splits the line, so further tabs stay part of the value.
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            return false;
        const std::string name = line.substr(0, tab);
        const std::string value = line.substr(tab + 1);
        if (name == "elapsed")
            resumed.elapsed = std::stoll(value);
        else if (name == "shown")
            resumed.shown = value;
        else if (name == "moved aside")
            resumed.movedAside = value;
        else if (name == "messages")
            resumed.messages = value;
        else
            resumed.fields.emplace_back(name, value);
    }
    QFile json(QString::fromStdString(Path(folder, life, ".json")));
    if (!json.open(QIODevice::ReadOnly))
        return false;
    const std::optional<TGameRecord> record = ReadSavedGame(json.readAll());
    if (!record)
        return false;
    resumed.record = *record;
    return true;
}

// Decides whether an event in flight may explain a new puzzle in NewPuzzle. The listed mouse kinds
// count when they go through the window; a kind not listed here, and so one added later, counts as
// able to reach a command.
bool MayReachCommands(const Event& event)
{
    switch (event.kind) {
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
    case Kind::EdgePress:
    case Kind::GuidedDrag:
    case Kind::ListClick:
        return event.via == Via::Window;
    default:
        return true;
    }
}

// With 5 rows, 14 dominoes laid can still be resumed, 15 can't; a shown solution ends the game
// however many are laid.
bool ResumeJudge::Resumable() const
{
    const TGame& game = replay_.Game();
    return !replay_.SolutionShown() && int(game.Position().Laid.size()) < SetSize(game);
}

// Finds the one step by which the resumed record is ahead of the log and plays it on the replayed
// game, so that the comparison afterwards expects it. Returns the step's name, the name with a
// leading "!" when it doesn't fit, or an empty text when no step is recognised.
std::string ResumeJudge::PlayInFlight(const TGameRecord& resumed)
{
    TGame& game = replay_.Game();
    const TGameRecord reached = game.Record();
    // With equal step lists just the position among them or the hint can have moved: 3 steps
    // present in the log and 2 resumed is an undo, the reverse a redo.
    if (resumed.Steps == reached.Steps) {
        if (resumed.Present + 1 == reached.Present)
            return game.Undo().Changed() ? "undo" : "!undo";
        if (resumed.Present == reached.Present + 1)
            return game.Redo().Changed() ? "redo" : "!redo";
        if (resumed.Facts.HintUsed && !reached.Facts.HintUsed) {
            game.UseHint();
            return "hint";
        }
        // Other differences, such as a position two steps away, are left to the field comparison
        // in SamePuzzle.
        return {};
    }
    // A step just made is the last of the list and in effect. A record at 3 of 4, or at 0, can't
    // end in one.
    if (resumed.Present == 0 || resumed.Present != resumed.Steps.size())
        return "!step";
    const TGameStep& step = resumed.Steps.back();
    switch (step.Kind) {
    case TChange::Laid:
        if (step.Laid.size() == 1) {
            // The record holds the anchor and the direction; the partner's cell has to be worked
            // out from them.
            const TOnBoard& d = step.Laid.front();
            return replay_.Lay(d.Anchor, PartnerOfAnchor(d.Anchor, d.Dir), d.Color) ? "lay" : "!lay";
        }
        break;
    case TChange::TakenOff:
        if (step.TakenOff.size() == 1)
            return game.TakeOff(step.TakenOff.front().Anchor).Changed() ? "take-off" : "!take-off";
        break;
    case TChange::EdgeMark:
        // A single removed mark is replayed as a toggle, marks that were set go through SetMarks
        // together. A step that both sets and removes fits neither and ends as "!step".
        if (step.MarksRemoved.size() == 1 && step.MarksSet.empty())
            return game.ToggleMark(step.MarksRemoved[0].first, step.MarksRemoved[0].second).Changed() ? "mark" : "!mark";
        if (step.MarksRemoved.empty() && !step.MarksSet.empty()) {
            std::vector<TPlacement> marks;
            for (const auto& [a, b] : step.MarksSet)
                marks.push_back({a, b});
            return game.SetMarks(marks).Changed() ? "marks" : "!marks";
        }
        break;
    case TChange::Reset:
        return game.Reset().Changed() ? "reset" : "!reset";
    case TChange::Solution: {
        std::vector<TColor> colours;
        for (const TOnBoard& d : step.Laid)
            colours.push_back(d.Color);
        return replay_.Solution(colours) ? "solution" : "!solution";
    }
    default:
        break;
    }
    return "!step";
}

// Apart from the size, no table says what is right: the first item seen for a level and the first
// words seen for a rating become the reference for later checks.
std::vector<std::string> ResumeJudge::CheckShown(const std::string& shown)
{
    std::vector<std::string> findings;
    const TGame& game = replay_.Game();
    const ShownParts parts = ReadShown(shown);
    // "Spielfeldgröße" lists the six sizes from 5 x 4 on.
    if (parts.sizeItem != game.Position().Rows - 4)
        findings.push_back("the size group shows item " + std::to_string(parts.sizeItem) + " for a board of " +
                           std::to_string(game.Position().Rows) + " rows");
    const int level = int(game.Level());
    if (const auto known = levelItems_.find(level); known != levelItems_.end() && known->second != parts.levelItem)
        findings.push_back("the level group shows item " + std::to_string(parts.levelItem) + " for level " +
                           std::to_string(level) + ", which it showed as item " + std::to_string(known->second));
    const std::pair rating{game.Rating().Coverings, int(game.Rating().Level)};
    if (const auto known = ratingWords_.find(rating); known != ratingWords_.end() && known->second != parts.words)
        findings.push_back("the rating says \"" + parts.words + "\" where the same rating said \"" + known->second + "\"");
    // Learned just from a display without findings, so that a wrong one doesn't become the
    // reference.
    if (findings.empty()) {
        levelItems_[level] = parts.levelItem;
        ratingWords_[rating] = parts.words;
    }
    return findings;
}

std::vector<std::string> ResumeJudge::Resumed(const ResumedGame& resumed, const InFlight& inFlight)
{
    std::vector<std::string> findings;
    if (!resumed.movedAside.empty())
        findings.push_back("the saved game was moved aside to " + resumed.movedAside);
    if (!resumed.messages.empty())
        findings.push_back("the start said: " + resumed.messages);
    // The same puzzle means the old game went on, another one that a new game was dealt. Before
    // the first game replay_ has nothing to compare with, so started_ is asked first.
    const std::vector<std::string> judged = started_ && resumed.record.Puzzle == replay_.Game().Puzzle()
                                                ? SamePuzzle(resumed, inFlight)
                                                : NewPuzzle(resumed, inFlight);
    findings.insert(findings.end(), judged.begin(), judged.end());
    // Set after the judging, since NewPuzzle still needs to know that this was the first game.
    started_ = true;
    return findings;
}

std::vector<std::string> ResumeJudge::SamePuzzle(const ResumedGame& resumed, const InFlight& inFlight)
{
    std::vector<std::string> findings;
    // Taken before PlayInFlight moves the replayed game past the log's last state.
    const std::int64_t reachedMs = replay_.Elapsed();
    // A worker that wasn't killed has nothing in flight, so its game must match the log as it
    // stands.
    std::string inFlightStep = inFlight.killed ? PlayInFlight(resumed.record) : std::string();
    std::string state = inFlightStep.empty() ? "the log's last state" : "the log's last state and the " + inFlightStep + " in flight";
    // A name marked so: the resumed record is not the log's last state and
    // one step of that kind more.
    if (!inFlightStep.empty() && inFlightStep[0] == '!') {
        findings.push_back("no one step leads from the log's last state to the resumed record (" +
                           (inFlightStep == "!step" ? std::string("its steps differ by more") : "its " + inFlightStep.substr(1) + " does not follow") + ")");
        inFlightStep = "step that does not fit";
        state = "the log's last state";
    }
    const Fields expected = DescribeGame(replay_.Game());
    // Compared by name rather than by position, so one missing step is reported as that step and
    // doesn't shift the fields after it.
    std::map<std::string, std::string> got(resumed.fields.begin(), resumed.fields.end());
    std::map<std::string, std::string> want(expected.begin(), expected.end());
    for (const auto& [name, value] : want)
        if (got.count(name) == 0)
            findings.push_back(name + ": " + Short(value) + " in " + state + ", missing from the resumed game");
        else if (got[name] != value)
            findings.push_back(name + ": " + Short(value) + " in " + state + ", " + Short(got[name]) + " resumed");
    for (const auto& [name, value] : got)
        if (want.count(name) == 0)
            findings.push_back(name + ": not in " + state + ", " + Short(value) + " resumed");
    // Asked after the step in flight was played: if that step laid the last domino, the resumed
    // game counts as solved.
    if (!Resumable())
        findings.push_back(replay_.SolutionShown() ? "a game whose solution was shown was resumed" : "a solved game was resumed");
    // With 60000 ms in the log and a life of 5000 ms, anything from 60000 to 65000 fits; time
    // after the last log line may or may not have been saved.
    if (resumed.elapsed < reachedMs || resumed.elapsed > reachedMs + inFlight.lifeMs)
        findings.push_back("the play time came back as " + std::to_string(resumed.elapsed) + " ms after " +
                           std::to_string(reachedMs) + " ms in the log and " + std::to_string(inFlight.lifeMs) +
                           " ms of the worker's life");
    if (resumed.shown != replay_.Shown())
        findings.push_back("the groups and the rating show \"" + resumed.shown + "\" where the worker showed \"" +
                           replay_.Shown() + "\"");
    ++counts_[inFlightStep.empty() ? "resumed as the log left it" : "resumed with the " + inFlightStep + " in flight"];
    return findings;
}

// Looks for a reason why another puzzle came back, first match wins, and without one reports the
// lost game. With a reason, replay_ starts the new puzzle, which becomes the state that later log
// lines build on.
std::vector<std::string> ResumeJudge::NewPuzzle(const ResumedGame& resumed, const InFlight& inFlight)
{
    std::vector<std::string> findings;
    const TGameRecord& record = resumed.record;
    const TGame& reached = replay_.Game();
    // The puzzle that follows a finished game keeps its size and level; one that a command asked
    // for may change both, so the command case below doesn't ask for this.
    const bool sameKind = record.Puzzle.Rows == reached.Position().Rows && record.Puzzle.Level == reached.Level();
    // A finishing lay in flight ends an unfinished game as well.
    const bool mayFinish = int(reached.Position().Laid.size()) + 1 == SetSize(reached);
    const bool commands = inFlight.killed && inFlight.hasEvent && MayReachCommands(inFlight.event);
    std::string why;
    if (!started_) {
        // No saved game yet: the window's first deal, 6 x 5 at "Zufall".
        if (record.Puzzle.Rows != 5 || record.Puzzle.Level != TLevel::None)
            findings.push_back("the first game is " + std::to_string(record.Puzzle.Rows) + " rows at level " +
                               std::to_string(int(record.Puzzle.Level)) + ", not 5 at level 0");
        why = "the first game";
    } else if (!Resumable() && sameKind) {
        why = replay_.SolutionShown() ? "a new puzzle after a shown solution" : "a new puzzle after a solved game";
    } else if (commands) {
        why = "a new puzzle in flight";
    } else if (inFlight.killed && sameKind && mayFinish) {
        why = "a new puzzle after a finishing lay in flight";
    } else {
        findings.push_back(std::string(Resumable() ? "an unfinished game was not resumed" : "the new puzzle after a finished game") +
                           ": " + std::to_string(record.Puzzle.Rows) + " rows at level " +
                           std::to_string(int(record.Puzzle.Level)) + " where the log left " +
                           std::to_string(reached.Position().Rows) + " rows at level " + std::to_string(int(reached.Level())) +
                           (inFlight.hasEvent ? ", in flight: " + Describe(inFlight.event) : std::string()));
        // Left before Start, so replay_ stays on the log's game.
        return findings;
    }
    // Start has to succeed before the fields are compared, or they would be held against the
    // previous puzzle.
    if (!CheckPuzzle(record.Puzzle) || !replay_.Start(record.Puzzle)) {
        findings.push_back("the new puzzle does not fit: " + Short(FormatPuzzle(record.Puzzle)));
        return findings;
    }
    // A new puzzle has nothing on it, no record and no facts.
    const Fields expected = DescribeGame(replay_.Game());
    if (expected != resumed.fields)
        for (std::size_t i = 0; i < std::max(expected.size(), resumed.fields.size()); ++i) {
            const std::string want = i < expected.size() ? expected[i].first + " " + Short(expected[i].second) : "nothing";
            const std::string got = i < resumed.fields.size() ? resumed.fields[i].first + " " + Short(resumed.fields[i].second) : "nothing";
            if (want != got)
                findings.push_back("a new puzzle has " + want + ", the resumed game " + got);
        }
    // The clock of a new puzzle began within this life, so it can't show more than the life
    // lasted.
    if (resumed.elapsed < 0 || resumed.elapsed > inFlight.lifeMs)
        findings.push_back("a new puzzle came back at " + std::to_string(resumed.elapsed) + " ms of play after " +
                           std::to_string(inFlight.lifeMs) + " ms of the worker's life");
    const std::vector<std::string> shown = CheckShown(resumed.shown);
    findings.insert(findings.end(), shown.begin(), shown.end());
    // Kept as what the worker shows now; SamePuzzle compares the next resumed display with it.
    replay_.SetShown(resumed.shown);
    ++counts_[why];
    return findings;
}

// Stops at the first line that can't be played or whose display is wrong, since later lines build
// on its state. An empty result means that all lines were replayed.
std::vector<std::string> ResumeJudge::Replay(const std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string why;
        if (!replay_.Play(lines[i], why))
            return {"log line " + std::to_string(i + 1) + " \"" + Short(lines[i]) + "\": " + why};
        // A "new" line brings a display of its own, which is checked at once and teaches
        // CheckShown the items and words for later puzzles.
        if (lines[i].rfind("new ", 0) == 0) {
            std::vector<std::string> findings = CheckShown(replay_.Shown());
            if (!findings.empty())
                return findings;
        }
        // Lines that start with "event " are played like the others but left out of the count.
        if (lines[i].rfind("event ", 0) != 0)
            ++counts_["log lines replayed"];
    }
    return {};
}

} // namespace soak
