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
#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardCursor.h"
#include "ui/input/BoardKey.h"
#include "ui/text/CodeTexts.h"

namespace {
QString Spoken(const TLaidDomino& domino)
{
    return QString::fromStdString(SpokenLabel(domino.AnchorValue, domino.PartnerValue));
}

QString Where(TCellAt cell)
{
    return QStringLiteral("Zeile %1, Spalte %2").arg(cell.Row).arg(cell.Col);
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
    const auto describe = [&](const TEdge& edge, const QString& what) {
        return QStringLiteral("Trennstrich zwischen %1 und %2 %3, %4.")
            .arg(now.Number(edge.first))
            .arg(now.Number(edge.second))
            .arg(what, Where(edge.first));
    };
    // The hint's proposed marks are set together: told by their number.
    if (change.MarksSet.size() > 1)
        return QStringLiteral("%1 vorgeschlagene Trennstriche gesetzt.").arg(change.MarksSet.size());
    if (!change.MarksSet.empty())
        return describe(change.MarksSet.front(), QStringLiteral("gesetzt"));
    if (!change.MarksRemoved.empty())
        return describe(change.MarksRemoved.front(), QStringLiteral("entfernt"));
    return {};
}

QString ChangeName(TChange change)
{
    switch (change) {
    case TChange::Reset:
        return QStringLiteral("Zurücksetzen");
    case TChange::Solution:
        return QStringLiteral("Lösung");
    case TChange::TakenOff:
        return QStringLiteral("Stein weggenommen");
    case TChange::EdgeMark:
        return QStringLiteral("Trennstrich");
    default:
        return QStringLiteral("Stein gelegt");
    }
}
} // namespace

TSpokenActions::TSpokenActions(TGame& game, QWidget& picture, TAnnouncer& announcer, const TBoardCursor& cursor,
                               const TNumberHighlight& marks, const QLabel& rating, QObject* parent)
    : QObject(parent), game_(game), announcer_(announcer), cursor_(cursor), marks_(marks), rating_(rating), picture_(&picture),
      told_(game.SharedPosition())
{
    game.Listen([this](const TGameChange& change) {
        if (change.Kind == TChange::Dealt)
            Dealt(change);
        else
            Changed(change);
    });
    connect(&cursor_, &TBoardCursor::PickChanged, this, &TSpokenActions::PickChanged);
    connect(&marks_, &TNumberHighlight::Changed, this, &TSpokenActions::MarksChanged);
    picture.installEventFilter(this);
}

void TSpokenActions::SayNoStep(bool back)
{
    announcer_.Say(back ? QStringLiteral("Nichts rückgängig zu machen.") : QStringLiteral("Nichts zu wiederholen."));
}

QString TSpokenActions::Count(const TPosition& position) const
{
    const auto laid = static_cast<std::int32_t>(position.Laid.size());
    if (laid == position.SetSize)
        return QStringLiteral("Alle %1 Steine liegen.").arg(laid);
    return QStringLiteral("%1 von %2 Steinen %3.")
        .arg(laid)
        .arg(position.SetSize)
        .arg(laid == 1 ? QStringLiteral("liegt") : QStringLiteral("liegen"));
}

void TSpokenActions::Dealt(const TGameChange& change)
{
    droppedPick_ = 0;
    told_ = change.After;
    marked_ = {marks_.Marked(1), marks_.Marked(2)};
    if (std::exchange(fromCode_, false)) {
        announcer_.Say(CodePlayedText(told_->Cols, told_->Rows, rating_.text()));
        return;
    }
    // With the rating the panel shows beside it.
    announcer_.Say(QStringLiteral("Neues Puzzle: %1 x %2, %3 Steine, %4.")
                       .arg(told_->Cols)
                       .arg(told_->Rows)
                       .arg(told_->SetSize)
                       .arg(rating_.text()));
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
        QString what = ChangeName(step.Step);
        if (!command && added.size() == 1 && removed.empty())
            what = QStringLiteral("Stein %1 wieder gelegt").arg(Spoken(added.front()));
        else if (!command && removed.size() == 1 && added.empty())
            what = QStringLiteral("Stein %1 wieder weggenommen").arg(Spoken(removed.front()));
        sentence = (step.StepBack ? QStringLiteral("Rückgängig: ") : QStringLiteral("Wiederholt: ")) + what +
                   QStringLiteral(". ") + Count(now);
    } else if (change == TChange::Laid && added.size() == 1) {
        // By keys the cursor moves onto the domino, and its cell tells the label.
        sentence = byKeys ? QStringLiteral("Gelegt. ") + Count(now)
                          : QStringLiteral("Stein %1 gelegt, %2. ")
                                    .arg(Spoken(added.front()),
                                         added.front().Horizontal() ? QStringLiteral("waagerecht")
                                                                    : QStringLiteral("senkrecht")) +
                                Count(now);
    } else if (change == TChange::TakenOff && removed.size() == 1) {
        sentence = QStringLiteral("Stein %1 weggenommen. ").arg(Spoken(removed.front())) + Count(now);
    } else if (change == TChange::EdgeMark) {
        sentence = EdgeMarkChange(step);
    } else if (change == TChange::Reset) {
        sentence = QStringLiteral("Zurückgesetzt. ") + Count(now);
    } else if (change == TChange::Solution) {
        sentence = QStringLiteral("Lösung gezeigt. ") + Count(now);
    } else {
        sentence = ChangeName(change) + QStringLiteral(". ") + Count(now);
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
        announcer_.Say(QStringLiteral("%1 gewählt.").arg(position.Number({col, row})));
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
    announcer_.Say(QStringLiteral("Wahl der %1 aufgehoben.").arg(number));
}

void TSpokenActions::MarksChanged()
{
    const std::array<std::int32_t, 2> was = marked_;
    marked_ = {marks_.Marked(1), marks_.Marked(2)};
    const TPosition& position = game_.Position();
    // A new board clears the marks; its own sentence tells of it.
    if (position.Numbers != told_->Numbers)
        return;
    for (const std::int32_t number : marked_)
        if (number != 0 && std::find(was.begin(), was.end(), number) == was.end()) {
            announcer_.Say(QStringLiteral("%1 markiert, %2 Felder.").arg(number).arg(CellsShowing(position, number)));
            return;
        }
    std::vector<std::int32_t> gone;
    for (const std::int32_t number : was)
        if (number != 0 && std::find(marked_.begin(), marked_.end(), number) == marked_.end())
            gone.push_back(number);
    if (gone.size() == 1)
        announcer_.Say(QStringLiteral("Markierung der %1 aufgehoben.").arg(gone.front()));
    else if (gone.size() > 1)
        announcer_.Say(QStringLiteral("Alle Markierungen aufgehoben."));
}

QString TSpokenActions::Status() const
{
    const TPosition& position = game_.Position();
    const TCellAt cursor = cursor_.Cursor;
    if (!position.IsPlayingCell(cursor))
        return Count(position);
    QString cell = QStringLiteral("%1: %2, ").arg(Where(cursor)).arg(position.Number(cursor));
    if (const TLaidDomino* domino = position.DominoOn(cursor))
        cell += QStringLiteral("belegt, Stein %1 %2. ")
                    .arg(Spoken(*domino), domino->Horizontal() ? QStringLiteral("waagerecht")
                                                               : QStringLiteral("senkrecht"));
    else
        cell += QStringLiteral("frei. ");
    return cell + Count(position);
}

bool TSpokenActions::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsBoardKey(watched, event, picture_, Qt::Key_S))
        return false;
    announcer_.Say(Status());
    return true;
}
