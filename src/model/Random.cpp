#include "model/Random.h"

#include <cassert>
#include <chrono>

void ClockRandom::Randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int ClockRandom::Next(int n)
{
    assert(n >= 1);
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

int ScriptedRandom::Next(int n)
{
    assert(n >= 1);
    ranges_.push_back(n);
    int value = fallback_;
    if (!script_.empty()) {
        value = script_.front();
        script_.pop_front();
    }
    // A script written for another board must not push an index out of range.
    return value < 0 ? 0 : (value >= n ? n - 1 : value);
}
