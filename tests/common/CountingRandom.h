#pragma once
// A seeded generator that also counts how often it was asked, so a test can
// tell whether anything drew a random number.

#include <cstdint>

#include "model/Random.h"

class CountingRandom final : public Random {
public:
    explicit CountingRandom(std::uint32_t seed) : inner_(seed) {}
    int Next(int n) override
    {
        ++draws_;
        return inner_.Next(n);
    }
    int Draws() const { return draws_; }

private:
    ClockRandom inner_;
    int draws_ = 0;
};
