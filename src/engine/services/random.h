#pragma once

#include <cstdint>

namespace engine {

/// A seeded sequence of random numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// From `from` up to but not including `to`; `from` when the range is empty.
    int range(int from, int to);
    float range(float from, float to);

private:
    std::uint64_t next();
    std::uint64_t state_;
};

/// The game's own chance, repeatable from the run's seed.
class Random {
public:
    /// From `from` up to but not including `to`; `from` when the range is empty.
    static int range(int from, int to);
    static float range(float from, float to);
};

} // namespace engine
