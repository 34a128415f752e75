#include "ui/aids/Results.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "model/Clock.h"
#include "model/Game.h"
#include "ui/access/Announcer.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/RecordTexts.h"

namespace {
// Long enough for the screen reader to have every event of the focus the
// window got back in hand (Orca takes them in over some hundred milliseconds
// after the window's activation), so that the sentence comes after them and
// is not cut short by them.
constexpr int FocusSettles = 1000;

} // namespace

TResults::TResults(TSession& session, QWidget& window, TAnnouncer& announcer, QObject* parent)
    : QObject(parent), session_(session), window_(window), announcer_(announcer)
{
    session.Game().Listen([this](const TGameChange& change) {
        if (change.Kind == TChange::Dealt) {
            solvedSentence_.clear();
            congratulated_ = false;
        }
    });
    session.WhenResult([this](const TResult& result, std::optional<std::int64_t> best) { Written(result, best); });
    window.installEventFilter(this);
}

void TResults::Written(const TResult& result, std::optional<std::int64_t> best)
{
    if (!result.Solved)
        return;
    solvedSentence_ = RecordTexts::SolvedIn(QString::fromStdString(ClockText(result.Milliseconds)));
    if (!best || result.Milliseconds < *best)
        solvedSentence_ += QLatin1Char(' ') +
                           (result.Daily ? DailyTexts::NewBest() : RecordTexts::NewBest(result.Cols, result.Rows, result.Level));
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
    if (watched != &window_)
        return false;
    // Once the screen reader has been told of the focus the window got back.
    if (event->type() == QEvent::ActivationChange && congratulated_ && window_.isActiveWindow())
        QTimer::singleShot(FocusSettles, this, &TResults::SaySolved);
    return false;
}

void TResults::SaySolved()
{
    if (!congratulated_)
        return;
    congratulated_ = false;
    announcer_.Say(std::exchange(solvedSentence_, QString()));
}
