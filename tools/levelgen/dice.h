#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>

namespace levelgen {

/// Chance that is the same on every machine, which the standard distributions are not.
class Dice {
public:
    explicit Dice(std::initializer_list<int> seeds) {
        std::seed_seq sequence(seeds);
        engine_.seed(sequence);
    }

    std::size_t below(std::size_t count) { return engine_() % count; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(steps)) / steps; }
    bool chance(float probability) { return between(0, 1) < probability; }

private:
    static constexpr std::size_t steps = 1024;

    std::mt19937 engine_;
};

} // namespace levelgen
