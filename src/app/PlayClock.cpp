/*
 * Measures a game's playing time and hands it over in pieces. told_ marks how much of the elapsed
 * time the game has already had, so no piece is counted twice. A piece goes out when the game asks
 * through the callback set at construction, or when the clock is stopped or made inactive.
 */
#include "app/PlayClock.h"

#include <algorithm>
#include <chrono>

#include "model/Game.h"

namespace {
std::int64_t SteadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

TPlayClock::TPlayClock(TGame& game) : game_(game), now_(SteadyNow), clock_([this] { return now_(); })
{
    // Every step saved carries the time run up to it.
    game_.CountPlayTime([this] { return TakeUntold(); });
}

void TPlayClock::Start(std::int64_t elapsed)
{
    clock_.Start(elapsed);
    told_ = clock_.Elapsed();
}

void TPlayClock::Stop()
{
    clock_.Stop();
    Report();
}

void TPlayClock::SetActive(bool active)
{
    clock_.SetActive(active);
    if (!active)
        Report();
}

void TPlayClock::SetTimeSource(TTimeSource now)
{
    // Read before the swap: the new source may count from another zero, so the clock restarts from
    // this value.
    const std::int64_t elapsed = clock_.Elapsed();
    const bool stopped = clock_.Stopped();
    now_ = std::move(now);
    clock_.Start(elapsed);
    if (stopped)
        clock_.Stop();
    told_ = std::min(told_, elapsed);
}

std::int64_t TPlayClock::Untold() const
{
    return std::max<std::int64_t>(0, clock_.Elapsed() - told_);
}

void TPlayClock::Report()
{
    const std::int64_t run = TakeUntold();
    if (run > 0)
        game_.AddPlayTime(run);
}

std::int64_t TPlayClock::TakeUntold()
{
    const std::int64_t run = Untold();
    told_ = clock_.Elapsed();
    return run;
}
