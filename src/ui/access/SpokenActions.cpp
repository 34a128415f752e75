#include "ui/access/SpokenActions.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/Game.h"
#include "model/Labels.h"
#include "ui/access/Announcer.h"
#include "ui/aids/Difficulty.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardCursor.h"
#include "ui/input/BoardKey.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/CodeTexts.h"
#include "ui/text/SpokenText.h"

namespace {
QString Spoken(const TLaidDomino& domino)
{
    return SpokenText::DominoName(domino.AnchorValue, domino.PartnerValue);
}

int CellsShowing(const TPosition& position, std::int32_t number)
{
    return static_cast<int>(std::count(position.Numbers.begin(), position.Numbers.end(), number));
}

// A mark set or removed between two cells, told by their numbers and where
// the first one lies.
QString EdgeMarkChange(const TGameChange& change)
{
    const TPosition& now = *change.After;
    // The hint's proposed marks are set together: told by their number.
    if (change.MarksSet.size() > 1)
        return SpokenText::ProposedMarksSet(static_cast<int>(change.MarksSet.size()));
    if (!change.MarksSet.empty()) {
        const TEdge& edge = change.MarksSet.front();
        return SpokenText::MarkSet(now.Number(edge.first), now.Number(edge.second), edge.first);
    }
    if (!change.MarksRemoved.empty()) {
        const TEdge& edge = change.MarksRemoved.front();
        return SpokenText::MarkRemoved(now.Number(edge.first), now.Number(edge.second), edge.first);
    }
    return {};
}
} // namespace

TSpokenActions::TSpokenActions(TGame& game, QWidget& picture, TAnnouncer& announcer, const TBoardCursor& cursor,
                               const TNumberHighlight& marks, QObject* parent)
    : QObject(parent), game_(game), announcer_(announcer), cursor_(cursor), marks_(marks), picture_(&picture),
      told_(game.SharedPosition())
{
    // Once the number marks have heard: a new game's cleared marks are not
    // said as a change of their own.
    game.Listen(
        [this](const TGameChange& change) {
            if (change.Kind == TChange::Dealt)
                Dealt(change);
            else
                Changed(change);
        },
        false, TGame::TPhase::Tell);
    connect(&cursor_, &TBoardCursor::PickChanged, this, &TSpokenActions::PickChanged);
    connect(&marks_, &TNumberHighlight::Changed, this, &TSpokenActions::MarksChanged);
    picture.installEventFilter(this);
}

void TSpokenActions::SayDaily(const TDate& date)
{
    announcer_.Say(DailyTexts::Started(date, game_.Position().Cols, game_.Position().Rows, RatingText(game_.Rating())));
}

void TSpokenActions::SayNoStep(bool back)
{
    announcer_.Say(back ? SpokenText::NothingToUndo() : SpokenText::NothingToRedo());
}

QString TSpokenActions::Count(const TPosition& position) const
{
    return SpokenText::Count(static_cast<int>(position.Laid.size()), position.SetSize);
}

void TSpokenActions::Dealt(const TGameChange& change)
{
    droppedPick_ = 0;
    told_ = change.After;
    marked_ = {marks_.Marked(1), marks_.Marked(2)};
    // With the rating the panel shows beside it, as the change tells it.
    const QString rating = RatingText(change.Rating);
    if (change.Given && game_.Daily()) {
        SayDaily(*game_.Daily());
        return;
    }
    if (change.Given) {
        announcer_.Say(CodePlayedText(told_->Cols, told_->Rows, rating));
        return;
    }
    announcer_.Say(SpokenText::NewPuzzle(told_->Cols, told_->Rows, told_->SetSize, rating));
}

void TSpokenActions::Changed(const TGameChange& step)
{
    const TChange change = step.Kind;
    const TPosition& now = *step.After;
    const std::vector<TLaidDomino>& added = step.Laid;
    const std::vector<TLaidDomino>& removed = step.TakenOff;
    // A pick that went with the change is part of it.
    const bool byKeys = cursor_.Laying;
    droppedPick_ = 0;
    QString sentence;
    if (change == TChange::Restored) {
        // A reset or the solution is named as such, however many dominoes it moved.
        const bool command = step.Step == TChange::Reset || step.Step == TChange::Solution;
        QString what = SpokenText::Step(step.StepBack, step.Step);
        if (!command && added.size() == 1 && removed.empty())
            what = SpokenText::StepRelaid(step.StepBack, Spoken(added.front()));
        else if (!command && removed.size() == 1 && added.empty())
            what = SpokenText::StepRetaken(step.StepBack, Spoken(removed.front()));
        sentence = SpokenText::Then(what, Count(now));
    } else if (change == TChange::Laid && added.size() == 1) {
        // By keys the cursor moves onto the domino, and its cell tells the label.
        sentence = SpokenText::Then(
            byKeys ? SpokenText::LaidByKeys() : SpokenText::Laid(Spoken(added.front()), added.front().Horizontal()),
            Count(now));
    } else if (change == TChange::TakenOff && removed.size() == 1) {
        sentence = SpokenText::Then(SpokenText::TakenOff(Spoken(removed.front())), Count(now));
    } else if (change == TChange::EdgeMark) {
        sentence = EdgeMarkChange(step);
    } else if (change == TChange::Reset) {
        sentence = SpokenText::Then(SpokenText::ResetDone(), Count(now));
    } else if (change == TChange::Solution) {
        sentence = SpokenText::Then(SpokenText::SolutionShown(), Count(now));
    } else {
        sentence = SpokenText::Then(SpokenText::Changed(change), Count(now));
    }
    told_ = step.After;
    announcer_.Say(sentence);
}

void TSpokenActions::PickChanged(std::int32_t col, std::int32_t row)
{
    const TPosition& position = game_.Position();
    if (!position.IsPlayingCell({col, row}))
        return;
    if (cursor_.HasPick()) {
        droppedPick_ = 0;
        announcer_.Say(SpokenText::Picked(position.Number({col, row})));
        return;
    }
    // A lay by keys tells of itself, and so does its refusal's message box.
    if (cursor_.Laying)
        return;
    // Said once the input is handled, unless the drop was part of a change
    // (a take-off by a press) that says it all.
    droppedPick_ = position.Number({col, row});
    QMetaObject::invokeMethod(this, &TSpokenActions::SayDroppedPick, Qt::QueuedConnection);
}

void TSpokenActions::SayDroppedPick()
{
    const std::int32_t number = droppedPick_;
    droppedPick_ = 0;
    if (number == 0)
        return;
    announcer_.Say(SpokenText::PickDropped(number));
}

void TSpokenActions::MarksChanged()
{
    const std::array<std::int32_t, 2> was = marked_;
    marked_ = {marks_.Marked(1), marks_.Marked(2)};
    const TPosition& position = game_.Position();
    // A new board clears the marks; its own sentence tells of it, also when
    // it shows the numbers of the board before (its own code pasted).
    if (game_.SharedPosition() != told_)
        return;
    for (const std::int32_t number : marked_)
        if (number != 0 && std::find(was.begin(), was.end(), number) == was.end()) {
            announcer_.Say(SpokenText::NumberMarked(number, CellsShowing(position, number)));
            return;
        }
    std::vector<std::int32_t> gone;
    for (const std::int32_t number : was)
        if (number != 0 && std::find(marked_.begin(), marked_.end(), number) == marked_.end())
            gone.push_back(number);
    if (gone.size() == 1)
        announcer_.Say(SpokenText::NumberUnmarked(gone.front()));
    else if (gone.size() > 1)
        announcer_.Say(SpokenText::AllUnmarked());
}

QString TSpokenActions::Status() const
{
    const TPosition& position = game_.Position();
    const TCellAt cursor = cursor_.Cursor;
    if (!position.IsPlayingCell(cursor))
        return Count(position);
    const TLaidDomino* domino = position.DominoOn(cursor);
    const QString cell =
        domino ? SpokenText::CellStatusCovered(cursor, position.Number(cursor), Spoken(*domino), domino->Horizontal())
               : SpokenText::CellStatusFree(cursor, position.Number(cursor));
    return SpokenText::Then(cell, Count(position));
}

bool TSpokenActions::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsBoardKey(watched, event, picture_, Qt::Key_S))
        return false;
    announcer_.Say(Status());
    return true;
}
