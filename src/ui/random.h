#pragma once
// The window's one random generator: seeded once at start-up, every draw of the game comes from it.
#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    static Random seededFromClock();

    // A value uniform in [0, 1).
    double uniform();
    // The whole part of n * uniform(): uniform in 0 .. n - 1.
    int below(int n) { return static_cast<int>(n * uniform()); }

private:
    std::mt19937_64 engine_;
};
