#pragma once
// Who owns what, beyond one puzzle: the session. It holds the game (the model
// wing: the puzzle, its record of steps, the changes), the player's choices
// of size and level, and starts every game: a new deal, a puzzle's code, the
// saved game, --puzzle. The window (src/ui/window) lays out the controls,
// asks the session to start games and forwards the player's steps to its
// game; every part of the window listens to the game's changes. The session
// holds the data folder for this start alone (one game per folder) and keeps
// the game in it: the store (src/store) saves every step and resumes the game
// at the next start; a later start's request is served here. It keeps the
// clock's account of the time on each puzzle (PlayClock.h) and the record of
// results (store/RecordFile.h): each game's line is written as it becomes
// final. The window shows the clock and says the results.
//
// "Chosen" is what the next deal is dealt at: the size and level the player
// picked last. "Current" is the game on the board. A new game of any source
// makes its size and level the chosen ones; a deal that could not be laid
// leaves the game, and the choice the player made, as they are.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "app/PlayClock.h"
#include "app/SingleInstance.h"
#include "model/Code.h"
#include "model/Game.h"
#include "model/Random.h"
#include "model/ResultKeeper.h"
#include "store/RecordFile.h"

class TGameStore;

// The level a game was dealt at for its results, None for "Zufall": a
// level's deal that found no puzzle of its level in time is "Zufall"'s.
TLevel ResultLevel(const TGame& game);

class TPuzzleMaker;

class TSession {
public:
    struct TChoice {
        std::int32_t Rows = 5;
        TLevel Level = TLevel::None;
        bool operator==(const TChoice&) const = default;
    };
    // Starts the first game in the session's place: the saved one resumed,
    // or a new one; one that starts none leaves the session to deal.
    using Starter = std::function<void(TGame& game)>;

    // random: where deals and colours draw from; it must outlive the session.
    explicit TSession(Random& random);
    // Deals and colours from a generator seeded from the clock (the program).
    TSession();
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // One game per data folder: takes the folder for this session, or hands
    // request over to the game that holds it (TSingleInstance::Claim).
    TSingleInstance::TClaim Hold(const QString& dataFolder, const QByteArray& request);
    // The same with the folder's single instance made (and its claim begun) before.
    TSingleInstance::TClaim Hold(std::unique_ptr<TSingleInstance> instance, const QByteArray& request);
    // The folder held (or asked for), empty before Hold.
    QString HeldFolder() const;
    // The game is kept in the file at path: the first game is the saved one
    // resumed (newGame: a new puzzle in any case), and every step is saved.
    // The first game's save is waited for by FirstGameSaved, not as it is
    // made, so the window is built and drawn while it is written.
    void KeepGame(const QString& path, bool newGame);
    // Waits until the first game is on disk, or the player is told that it
    // cannot be: before the window shows.
    void FirstGameSaved();
    // What a later start asks of this game, once the window can show it:
    // a puzzle's code or a day's puzzle is started here; today's puzzle and a
    // new deal go to the window, which says what the player is to hear; then
    // the window comes to the front.
    struct TLaterStart {
        std::function<void()> PlayToday;
        std::function<void()> NewGame;
        std::function<void()> ToFront;
    };
    void ServeLaterStarts(TLaterStart window);

    TGame& Game() { return game_; }
    const TGame& Game() const { return game_; }

    const TChoice& Chosen() const { return chosen_; }
    TChoice Current() const;

    // The first game of the session: the starter's, else a new deal at the
    // chosen size and level. Where the data folder is to be held for this
    // session alone, it is taken before this, so the first game is read
    // from a folder no other start writes.
    void StartFirst(const Starter& start);
    // A new deal at the chosen size and level; false, and nothing changed,
    // when no tiling could be laid.
    bool NewGame();
    // The player chose a size or a level: it is the chosen one, and a new
    // deal follows.
    bool Choose(const TChoice& choice);
    // The puzzle of an accepted code, as a new puzzle starts: its size is the
    // chosen one from now on, the chosen level stays (the next deal is at it),
    // and the solution is the code's covering. A day's puzzle comes with its
    // date, which the game keeps.
    bool StartFromCode(const TCodeCheck& code, std::optional<TDate> daily = {});
    // The time on the puzzle on the board.
    TPlayClock& Clock() { return clock_; }
    const TPlayClock& Clock() const { return clock_; }
    // The record of results, and the puzzle on the board as its line would
    // read if it were left now (none unless started and not recorded yet).
    TRecordFile& Record() { return record_; }
    std::optional<TResult> PendingResult() const { return keeper_.Pending(); }
    // Told of each result as its line is written (or waits), with the best
    // time of its row before it, none when it is the row's first solve.
    using ResultListener = std::function<void(const TResult& result, std::optional<std::int64_t> bestBefore)>;
    void WhenResult(ResultListener listener) { resultListeners_.push_back(std::move(listener)); }

    // The puzzle of a day from the archive, started as a code's puzzle is and
    // kept with its date; false (and nothing changes) for a date it has not.
    bool StartDaily(const TDate& date);
    // The code of the puzzle on the board.
    std::string PuzzleCode() const;

    // How a level's deal is made when none was made ahead (the window's,
    // with its busy cursor); DealNumbersAtLevel until one is given.
    void SetDealer(TGame::Dealer dealer) { dealer_ = std::move(dealer); }
    // From now on the next puzzle of the chosen size and level is made ahead
    // on a worker thread (seed: its random source), and a new deal at them
    // is that puzzle when it is ready.
    void MakeAhead(std::uint32_t seed);
    // The worker, once MakeAhead was called.
    TPuzzleMaker* Maker() { return maker_.get(); }

private:
    // The session hears every new game first; the clock and the record follow it.
    void Follow();
    void Changed(const TGameChange& change);
    void WriteResult(const TResult& result);
    void Serve(const QByteArray& request, const TLaterStart& window);

    // Before the game: it draws from it.
    std::unique_ptr<ClockRandom> ownRandom_;
    // Held until everything else has gone: no other start writes meanwhile.
    std::unique_ptr<TSingleInstance> instance_;
    TGame game_;
    TPlayClock clock_;
    TRecordFile record_;
    TResultKeeper keeper_;
    std::vector<ResultListener> resultListeners_;
    bool toldWaiting_ = false; // that a result could not be recorded
    TChoice chosen_;
    TGame::Dealer dealer_;
    // Goes before the game: what waits is written while the game is still there.
    std::unique_ptr<TGameStore> store_;
    bool newGame_ = false;
    // Where the messages between steps are planned from.
    QObject context_;
    // Last, so it stops before the game goes.
    std::unique_ptr<TPuzzleMaker> maker_;
};
