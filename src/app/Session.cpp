#include "app/Session.h"

#include "app/PuzzleMaker.h"
#include "model/Generate.h"
#include "model/LevelsAtSize.h"
#include <QDateTime>
#include <QDir>
#include <QTimer>
#include <algorithm>

#include "app/PuzzleMaker.h"
#include "data/DailyArchive.h"
#include "model/DailyStatistics.h"
#include "model/Generate.h"
#include "model/Statistics.h"
#include "platform/Dialogs.h"
#include "store/GameStore.h"
#include "ui/text/SavingTexts.h"

namespace {
// Whether a resumed game's record has a domino the player laid, and whether
// the player's own lay finished it once.
bool RecordHas(const TGameRecord& record, bool finished)
{
    return std::any_of(record.Steps.begin(), record.Steps.end(), [finished](const TGameStep& step) {
        return finished ? step.Finished : step.Kind == TChange::Laid;
    });
}

std::string NowUtc()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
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

TSession::TSession()
    : ownRandom_(std::make_unique<ClockRandom>()), game_(*ownRandom_), clock_(game_),
      keeper_(clock_.Clock(), [this](const TResult& result) { WriteResult(result); }, NowUtc)
{
    ownRandom_->Randomize();
    Follow();
}

TSession::TSession(Random& random)
    : game_(random), clock_(game_), keeper_(clock_.Clock(), [this](const TResult& result) { WriteResult(result); }, NowUtc)
{
    Follow();
}

TSession::~TSession() = default;

void TSession::Follow()
{
    game_.Listen(
        [this](const TGameChange& change) {
            // Every new game, whatever started it, is what the next deal
            // follows, and what the worker makes ahead.
            if (change.Kind == TChange::Dealt) {
                chosen_ = Current();
                if (maker_)
                    maker_->Want({chosen_.Rows, chosen_.Level});
            }
            Changed(change);
        },
        false, TGame::TPhase::First);
    // A puzzle made ahead is dealt as it was made.
    game_.SetDealer([this](TPuzzle& puzzle, TLevel level) {
        if (maker_ && maker_->DealInto(puzzle, level))
            return TDealResult{true, 1, 1};
        return dealer_ ? dealer_(puzzle, level) : DealNumbersAtLevel(puzzle, level);
    });
    // The help used, as the game keeps it, until the next game starts: what
    // the line of a game left for another says.
    game_.WhenRecorded([this] { keeper_.Used(game_.Facts().HintUsed, game_.Facts().Undos); });
}

void TSession::Changed(const TGameChange& change)
{
    switch (change.Kind) {
    case TChange::Dealt: {
        // The puzzle before is recorded with its own time, then the clock begins anew.
        keeper_.Dealt(change.After->Cols, change.After->Rows, ResultLevel(game_), game_.Daily());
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

void TSession::WriteResult(const TResult& result)
{
    std::optional<std::int64_t> best;
    if (result.Solved) {
        // The days' puzzles have a best time of their own, as a row of their own.
        const std::vector<TResult> before = record_.Read().Results;
        best = result.Daily ? DailyBestTime(before) : BestTime(before, result.Cols, result.Rows, result.Level);
    }
    const bool appended = record_.Append(result);
    for (const ResultListener& listener : resultListeners_)
        listener(result, best);
    // Said once, after the step that gave the result has been shown: the
    // result waits in memory and goes out with the next chance.
    if (!appended && !toldWaiting_) {
        toldWaiting_ = true;
        QTimer::singleShot(0, &context_, [text = SavingTexts::ResultWaits(QDir::toNativeSeparators(record_.Path()),
                                                                          record_.Failure())] { ShowMessage(text); });
    }
}

void TSession::MakeAhead(std::uint32_t seed)
{
    maker_ = std::make_unique<TPuzzleMaker>(seed);
    maker_->Want({chosen_.Rows, chosen_.Level});
}

TSingleInstance::TClaim TSession::Hold(const QString& dataFolder, const QByteArray& request)
{
    return Hold(std::make_unique<TSingleInstance>(dataFolder), request);
}

TSingleInstance::TClaim TSession::Hold(std::unique_ptr<TSingleInstance> instance, const QByteArray& request)
{
    instance_ = std::move(instance);
    return instance_->Claim(request);
}

QString TSession::HeldFolder() const
{
    return instance_ ? instance_->Folder() : QString();
}

void TSession::KeepGame(const QString& path, bool newGame)
{
    store_ = std::make_unique<TGameStore>(path);
    store_->WaitForStartLater();
    newGame_ = newGame;
}

void TSession::FirstGameSaved()
{
    if (store_)
        store_->WaitForStart();
}

void TSession::ServeLaterStarts(TLaterStart window)
{
    if (!instance_)
        return;
    instance_->Serve([this, window = std::move(window)](const QByteArray& request) { Serve(request, window); });
}

void TSession::Serve(const QByteArray& request, const TLaterStart& window)
{
    if (request.startsWith("daily ")) {
        // As "Puzzle des Tages": today's unfinished one stays as it lies.
        if (const std::optional<TDate> date = ReadDate(request.mid(6).toStdString())) {
            if (*date == Today())
                window.PlayToday();
            else
                StartDaily(*date);
        }
    } else if (request.startsWith("puzzle ")) {
        // As Ctrl+V with the code: the game on the board is left for it.
        const TCodeCheck code = ReadCode(request.mid(7).toStdString());
        if (code.Accepted())
            StartFromCode(code);
    } else if (request == TSingleInstance::NewGameRequest()) {
        window.NewGame();
    }
    window.ToFront();
}

TSession::TChoice TSession::Current() const
{
    return {game_.Position().Rows, game_.Level()};
}

void TSession::StartFirst(const Starter& start)
{
    if (start)
        start(game_);
    else if (store_)
        store_->Start(game_, newGame_);
    if (game_.Position().Rows == 0)
        NewGame();
}

bool TSession::NewGame()
{
    // Dealt, rated and started by the game, as one change every part hears of.
    return game_.NewGame(chosen_.Rows, chosen_.Level).Changed();
}

bool TSession::Choose(const TChoice& choice)
{
    // A level not made at the size chosen gives way to the hardest one that is.
    chosen_ = {choice.Rows, LevelMadeAt(choice.Level, choice.Rows)};
    // The work in hand for another choice is thrown away now, not after this deal.
    if (maker_)
        maker_->Want({chosen_.Rows, chosen_.Level});
    return NewGame();
}

bool TSession::StartFromCode(const TCodeCheck& code, std::optional<TDate> daily)
{
    TPuzzleData puzzle;
    puzzle.Rows = code.Rows;
    puzzle.Numbers = code.Numbers;
    // The solver's covering is the hidden tiling.
    puzzle.Tiling = code.Covering;
    puzzle.Rating = RateNumbers(code.Cols, code.Rows, code.Numbers);
    // The level chosen stays: the next "Neues Puzzle" deals at it, unless
    // it is not made at the code's size.
    puzzle.Level = LevelMadeAt(chosen_.Level, code.Rows);
    puzzle.Daily = daily;
    return game_.StartPuzzle(puzzle).Changed();
}

bool TSession::StartDaily(const TDate& date)
{
    const std::optional<std::string> code = DailyArchive().CodeOf(date);
    const TCodeCheck check = code ? ReadCode(*code) : TCodeCheck{};
    if (!code || !check.Accepted())
        return false;
    return StartFromCode(check, date);
}

std::string TSession::PuzzleCode() const
{
    const TPosition& position = game_.Position();
    return WriteCode(position.Cols, position.Rows, position.Numbers);
}
