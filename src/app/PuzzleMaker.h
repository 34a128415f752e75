#pragma once
// The next puzzle, made ahead: while the player plays, a worker thread makes
// one puzzle of the chosen size and level, so that "Neues Puzzle" deals it at
// once, at every level. The worker runs below the game's thread (a low
// priority, and on Linux the weakest share a thread can ask for) and stands
// still while the window is minimised. It has its own generator and its own
// random source: nothing it touches is shared with the game but the one
// puzzle it hands over, under a lock.
//
// "Zufall" deals are instant and never made ahead.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "model/Generate.h"
#include "model/Levels.h"
#include "model/Puzzle.h"
#include "model/Types.h"

class QThread;
class QWidget;

class TPuzzleMaker final : public QObject {
    Q_OBJECT
public:
    struct TKind {
        std::int32_t Rows = 0;
        TLevel Level = TLevel::None;
        bool operator==(const TKind&) const = default;
    };
    // A puzzle as the generator left it: the tiling with the numbers dealt on it.
    struct TMade {
        TKind Kind;
        TBoard Board;
        std::vector<TDomino> Dominoes;
    };

    // seed: where the worker's own random source starts.
    explicit TPuzzleMaker(std::uint32_t seed, QObject* parent = nullptr);
    // Stops the worker at its next step and waits for it: a puzzle half made
    // is dropped.
    ~TPuzzleMaker() override;

    // The kind wanted next. A puzzle of another kind, made or in the making,
    // is thrown away; one of this kind, made or in the making, stays. "Zufall",
    // and a level the generator does not make at the size, want nothing.
    void Want(const TKind& kind);
    // The puzzle made ahead, if it is of this kind: it is handed over (the
    // worker starts on the next one once it is wanted), else nothing.
    std::optional<TMade> Take(const TKind& kind);
    // Takes the made puzzle of the tiled board's size and level into it, as
    // the game's dealer leaves a board: true when one was there.
    bool DealInto(TPuzzle& puzzle, TLevel level);
    // A copy of the puzzle ready now, if any (it stays ready).
    std::optional<TMade> Peek() const;

    // Stands still (true) or goes on (false); watching a window does it.
    void Pause(bool pause);
    // Stands still while the window is minimised or hidden.
    void Watch(QWidget& window);

signals:
    // A puzzle of this kind was made and is ready; told from the worker's
    // thread, so connections that are not queued run there.
    void Made(int rows, int level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TDrawing;
    void Work();
    // True while the worker is to go on with the kind it works on (order);
    // waits here while paused.
    bool GoesOn(std::uint64_t order);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // What is wanted, numbered so a change of mind drops the work in hand.
    TKind wanted_;
    // Written under the lock; read without it by the worker at every draw.
    std::atomic<std::uint64_t> order_ = 0;
    std::optional<TMade> ready_;
    std::atomic<bool> paused_ = false;
    std::atomic<bool> stop_ = false;
    std::uint32_t seed_;
    std::unique_ptr<QThread> worker_;
};
