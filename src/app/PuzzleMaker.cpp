#include "app/PuzzleMaker.h"

#include <QEvent>
#include <QThread>
#include <QWidget>

#include "model/Game.h"
#include "model/Random.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
bool IsWanted(const TPuzzleMaker::TKind& kind)
{
    return kind.Level != TLevel::None && IsGameSize(kind.Rows + 1, kind.Rows) && IsMadeAtSize(kind.Level, kind.Rows);
}

// Qt's thread priorities do nothing under Linux's usual scheduler; a thread's
// own nice value does, and a thread may always lower its own share.
void YieldToTheGame()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}
} // namespace

TPuzzleMaker::TPuzzleMaker(std::uint32_t seed, QObject* parent) : QObject(parent), seed_(seed)
{
    // A thread of its own class: QThread::create's std::async would tie the
    // binary to the dynamic loader for its thread-local state.
    class TWorker final : public QThread {
    public:
        explicit TWorker(TPuzzleMaker& maker) : maker_(maker) {}

    private:
        void run() override { maker_.Work(); }
        TPuzzleMaker& maker_;
    };
    worker_ = std::make_unique<TWorker>(*this);
    worker_->setObjectName(QStringLiteral("PuzzleMaker"));
    worker_->start(QThread::LowestPriority);
}

TPuzzleMaker::~TPuzzleMaker()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_->wait();
}

void TPuzzleMaker::Want(const TKind& kind)
{
    {
        const std::lock_guard lock(mutex_);
        if (kind == wanted_)
            return;
        wanted_ = kind;
        ++order_;
        if (ready_ && !(ready_->Kind == kind))
            ready_.reset();
    }
    wake_.notify_all();
}

std::optional<TPuzzleMaker::TMade> TPuzzleMaker::Take(const TKind& kind)
{
    std::optional<TMade> made;
    {
        const std::lock_guard lock(mutex_);
        if (!ready_ || !(ready_->Kind == kind))
            return {};
        made.swap(ready_);
    }
    wake_.notify_all();
    return made;
}

bool TPuzzleMaker::DealInto(TPuzzle& puzzle, TLevel level)
{
    std::optional<TMade> made = Take({puzzle.Rows, level});
    if (!made || puzzle.Cols != puzzle.Rows + 1)
        return false;
    puzzle.Board = std::move(made->Board);
    puzzle.Dominoes = std::move(made->Dominoes);
    return true;
}

std::optional<TPuzzleMaker::TMade> TPuzzleMaker::Peek() const
{
    const std::lock_guard lock(mutex_);
    return ready_;
}

void TPuzzleMaker::Pause(bool pause)
{
    {
        const std::lock_guard lock(mutex_);
        paused_ = pause;
    }
    wake_.notify_all();
}

void TPuzzleMaker::Watch(QWidget& window)
{
    window.installEventFilter(this);
    Pause(window.isMinimized() || !window.isVisible());
}

bool TPuzzleMaker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
        if (auto* window = qobject_cast<QWidget*>(watched))
            Pause(window->isMinimized() || !window->isVisible());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool TPuzzleMaker::GoesOn(std::uint64_t order)
{
    if (!stop_ && !paused_ && order_ == order)
        return true;
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stop_ || order_ != order || !paused_; });
    return !stop_ && order_ == order;
}

// The worker's random source. The generator draws at every step of its
// search, so a draw is where the worker stands still while paused, and where
// it gives up the puzzle in hand on a change of mind or at the end: within a
// step, not after a whole deal, which for "Extrem" can take seconds. This
// reaches into the generator's loops without sharing anything with it.
class TPuzzleMaker::TDrawing final : public Random {
public:
    struct TDropped {};
    TDrawing(TPuzzleMaker& maker, std::uint32_t seed) : maker_(maker), inner_(seed) {}
    void Start(std::uint64_t order) { order_ = order; }
    int Next(int n) override
    {
        if (!maker_.GoesOn(order_))
            throw TDropped{};
        return inner_.Next(n);
    }

private:
    TPuzzleMaker& maker_;
    ClockRandom inner_;
    std::uint64_t order_ = 0;
};

void TPuzzleMaker::Work()
{
    YieldToTheGame();
    TDrawing random(*this, seed_);
    TPuzzle puzzle(random);
    puzzle.BackColor = BoardBackground;
    // One deal at a time, each with its repairs; a new tiling after as many
    // deals as the generator lays one after.
    TDealBudget step;
    step.MaxDeals = 1;
    const int dealsPerTiling = TDealBudget{}.DealsPerTiling;
    for (;;) {
        TKind kind;
        std::uint64_t order = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || (!paused_ && !ready_ && IsWanted(wanted_)); });
            if (stop_)
                return;
            kind = wanted_;
            order = order_;
        }
        random.Start(order);
        bool found = false;
        try {
            for (int deals = 0; !found && GoesOn(order); ++deals) {
                if (deals % dealsPerTiling == 0) {
                    puzzle.Cols = kind.Rows + 1;
                    puzzle.Rows = kind.Rows;
                    puzzle.InitBoard();
                    [[maybe_unused]] const bool tiled = puzzle.PlaceDominoes(1, 0, 1);
                }
                found = DealNumbersAtLevel(puzzle, kind.Level, step).Found;
            }
        } catch (const TDrawing::TDropped&) {
            // The half-made puzzle goes; the next one starts on a new tiling.
            continue;
        }
        if (!found)
            continue;
        const std::lock_guard lock(mutex_);
        if (stop_ || order_ != order)
            continue;
        ready_ = TMade{kind, puzzle.Board, puzzle.Dominoes};
        // Told under the lock, so that no one hears of a puzzle a change of
        // mind has thrown away.
        emit Made(kind.Rows, static_cast<int>(kind.Level));
    }
}
