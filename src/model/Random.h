#pragma once
// The one source of randomness of the game: a uniform integer in 0..N-1.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in 0..n-1; n is at least 1.
    virtual int Next(int n) = 0;
};

// Mersenne twister; Randomize() seeds it from the clock, as the game does once at start-up.
class ClockRandom final : public Random {
public:
    explicit ClockRandom(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    void Randomize();
    int Next(int n) override;

private:
    std::mt19937 engine_;
};

// Plays back a fixed list of draws and records every range asked for, so a
// test can pin both the values and the order of the draws.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<int> script = {}, int fallback = 0)
        : script_(script.begin(), script.end()), fallback_(fallback) {}
    void Push(int value) { script_.push_back(value); }
    int Next(int n) override;
    const std::vector<int>& Ranges() const { return ranges_; }
    std::size_t Remaining() const { return script_.size(); }

private:
    std::deque<int> script_;
    int fallback_;
    std::vector<int> ranges_;
};
