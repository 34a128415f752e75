#include "ui/aids/Results.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "model/Game.h"
#include "model/DailyStatistics.h"
#include "model/Statistics.h"
#include "ui/access/Announcer.h"
#include "ui/aids/GameClock.h"
#include "platform/Dialogs.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/RecordTexts.h"
#include "ui/text/SavingTexts.h"

namespace {
// Long enough for the screen reader to have every event of the focus the
// window got back in hand (Orca takes them in over some hundred milliseconds
// after the window's activation), so that the sentence comes after them and
// is not cut short by them.
constexpr int FocusSettles = 1000;

// Whether a resumed game's record has a domino the player laid, and whether
// the player's own lay finished it once.
bool RecordHas(const TGameRecord& record, bool finished)
{
    return std::any_of(record.Steps.begin(), record.Steps.end(), [finished](const TGameStep& step) {
        return finished ? step.Finished : step.Kind == TChange::Laid;
    });
}
} // namespace

TLevel ResultLevel(const TGame& game)
{
    const TRating& rating = game.Rating();
    // A day's puzzle is the archive's, made at its weekday's level.
    if (game.Daily())
        return rating.Coverings == 1 ? rating.Level : TLevel::None;
    return game.Level() != TLevel::None && rating.Coverings == 1 && rating.Level == game.Level() ? game.Level()
                                                                                                 : TLevel::None;
}

TResults::TResults(TGame& game, QWidget& window, TGameClock& clock, TAnnouncer& announcer, QObject* parent)
    : QObject(parent), game_(game), window_(window), clock_(clock), announcer_(announcer),
      keeper_(
          clock.Clock(), [this](const TResult& result) { Write(result); },
          [] { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); })
{
    game.Listen([this](const TGameChange& change) { Changed(change); });
    // The help used, as the game keeps it, until the next game starts: what
    // the line of a game left for another says.
    game.WhenRecorded([this] { keeper_.Used(game_.Facts().HintUsed, game_.Facts().Undos); });
    window.installEventFilter(this);
}

void TResults::Changed(const TGameChange& change)
{
    switch (change.Kind) {
    case TChange::Dealt: {
        // The puzzle before is recorded with its own time, then the clock begins anew.
        keeper_.Dealt(change.After->Cols, change.After->Rows, ResultLevel(game_), game_.Daily());
        solvedSentence_.clear();
        congratulated_ = false;
        const TPlayFacts& facts = game_.Facts();
        keeper_.Used(facts.HintUsed, facts.Undos);
        if (change.Resumed) {
            const TGameRecord record = game_.Record();
            keeper_.Resumed(RecordHas(record, false) || !record.Base.Dominoes.empty(), RecordHas(record, true),
                            facts.SolutionShown);
        }
        clock_.Start(change.Resumed ? facts.ElapsedMs : 0);
        if (change.Resumed && (facts.SolutionShown || game_.Complete()))
            clock_.Stop();
        break;
    }
    case TChange::Laid:
        keeper_.Laid(change.Complete);
        if (change.Complete)
            clock_.Stop();
        break;
    case TChange::Solution:
        // Stopped first: the line written now has the time it stopped at.
        clock_.Stop();
        keeper_.SolutionShown();
        break;
    default:
        break;
    }
}

void TResults::Write(const TResult& result)
{
    if (result.Solved) {
        // The days' puzzles have a best time of their own, as a row of their own.
        const std::vector<TResult> before = file_.Read().Results;
        const std::optional<std::int64_t> best =
            result.Daily ? DailyBestTime(before) : BestTime(before, result.Cols, result.Rows, result.Level);
        solvedSentence_ = RecordTexts::SolvedIn(QString::fromStdString(ClockText(result.Milliseconds)));
        if (!best || result.Milliseconds < *best)
            solvedSentence_ += QLatin1Char(' ') + (result.Daily ? DailyTexts::NewBest()
                                                                : RecordTexts::NewBest(result.Cols, result.Rows, result.Level));
    }
    // Said once, after the step that gave the result has been shown: the
    // result waits in memory and goes out with the next chance.
    if (!file_.Append(result) && !toldWaiting_) {
        toldWaiting_ = true;
        QTimer::singleShot(0, this, [text = SavingTexts::ResultWaits(QDir::toNativeSeparators(file_.Path()),
                                                                     file_.Failure())] { ShowMessage(text); });
    }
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
