#include "ui/aids/Results.h"

#include <QDateTime>

#include "model/Game.h"
#include "model/Statistics.h"
#include "ui/access/Announcer.h"
#include "ui/aids/GameClock.h"
#include "ui/text/RecordTexts.h"

TResults::TResults(TGame& game, TGameClock& clock, TAnnouncer& announcer, DealtLevel level, QObject* parent)
    : QObject(parent), clock_(clock), announcer_(announcer), level_(std::move(level)),
      keeper_(
          clock.Clock(), [this](const TResult& result) { Write(result); },
          [] { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); })
{
    game.Listen([this](const TGameChange& change) { Changed(change); });
}

void TResults::Changed(const TGameChange& change)
{
    switch (change.Kind) {
    case TChange::Dealt:
        // The puzzle before is recorded with its own time, then the clock begins anew.
        keeper_.Dealt(change.After->Cols, change.After->Rows, level_());
        solvedSentence_.clear();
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
    const QString sentence = solvedSentence_;
    solvedSentence_.clear();
    announcer_.Say(sentence);
}
