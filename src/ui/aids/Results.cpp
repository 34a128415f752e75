#include "ui/aids/Results.h"

#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "model/Game.h"
#include "model/Statistics.h"
#include "ui/access/Announcer.h"
#include "ui/aids/GameClock.h"
#include "ui/text/RecordTexts.h"

namespace {
// Long enough for the screen reader to have every event of the focus the
// window got back in hand (Orca takes them in over some hundred milliseconds
// after the window's activation), so that the sentence comes after them and
// is not cut short by them.
constexpr int FocusSettles = 1000;
} // namespace

TResults::TResults(TGame& game, QWidget& window, TGameClock& clock, TAnnouncer& announcer, DealtLevel level,
                   QObject* parent)
    : QObject(parent), window_(window), clock_(clock), announcer_(announcer), level_(std::move(level)),
      keeper_(
          clock.Clock(), [this](const TResult& result) { Write(result); },
          [] { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); })
{
    game.Listen([this](const TGameChange& change) { Changed(change); });
    window.installEventFilter(this);
}

void TResults::Changed(const TGameChange& change)
{
    switch (change.Kind) {
    case TChange::Dealt:
        // The puzzle before is recorded with its own time, then the clock begins anew.
        keeper_.Dealt(change.After->Cols, change.After->Rows, level_());
        solvedSentence_.clear();
        congratulated_ = false;
        clock_.Start();
        break;
    case TChange::Laid:
        keeper_.Laid(change.Complete);
        if (change.Complete)
            clock_.Stop();
        break;
    case TChange::Solution:
        keeper_.SolutionShown();
        clock_.Stop();
        break;
    default:
        break;
    }
}

void TResults::Write(const TResult& result)
{
    if (result.Solved) {
        const std::optional<std::int64_t> best =
            BestTime(file_.Read().Results, result.Cols, result.Rows, result.Level);
        solvedSentence_ = RecordTexts::SolvedIn(QString::fromStdString(ClockText(result.Milliseconds)));
        if (!best || result.Milliseconds < *best)
            solvedSentence_ += QLatin1Char(' ') + RecordTexts::NewBest(result.Cols, result.Rows, result.Level);
    }
    file_.Append(result);
}

void TResults::Congratulated()
{
    if (solvedSentence_.isEmpty())
        return;
    congratulated_ = true;
    // The box has closed; the window gets the focus back from the window
    // system, now or in a moment.
    if (window_.isActiveWindow())
        SaySolved();
}

bool TResults::eventFilter(QObject* watched, QEvent* event)
{
    // Once the screen reader has been told of the focus the window got back.
    if (watched == &window_ && event->type() == QEvent::ActivationChange && congratulated_ && window_.isActiveWindow())
        QTimer::singleShot(FocusSettles, this, &TResults::SaySolved);
    return false;
}

void TResults::SaySolved()
{
    if (!congratulated_)
        return;
    congratulated_ = false;
    const QString sentence = std::exchange(solvedSentence_, QString());
    announcer_.Say(sentence);
}
