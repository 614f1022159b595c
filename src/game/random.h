#pragma once
// The one random generator of the program: the window seeds it once from the clock at start-up,
// tests hand in one with a seed of their own. Every draw of the game and of its pictures comes from it.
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
