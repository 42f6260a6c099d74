/*
 * Draws repeatable numbers from a 64-bit state; Random uses the runtime's stream, so the order of
 * calls decides who gets which number.
 */
#include "engine/services/random.h"

#include "engine/runtime.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30U) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27U) * 0x94D049BB133111EB;
    return z ^ z >> 31U;
}

int RandomStream::range(int from, int to) {
    // An empty range uses up no number of the sequence.
    if (to <= from)
        return from;
    // Widened first, as the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
}

float RandomStream::range(float from, float to) {
    constexpr unsigned mantissaBits = 24;
    // A float holds 24 bits exactly, so the share stays below 1 without rounding up.
    return mix(from, to, static_cast<float>(next() >> (64 - mantissaBits)) / (1U << mantissaBits));
}

int Random::range(int from, int to) {
    return runtime().chance.range(from, to);
}

float Random::range(float from, float to) {
    return runtime().chance.range(from, to);
}

} // namespace engine
