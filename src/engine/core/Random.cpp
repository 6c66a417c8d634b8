/*
 * Steps a 64-bit counter and scrambles it into numbers, then narrows them to ranges; the free
 * functions share one stream, so a draw by one caller shifts what the next caller gets.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

RandomStream gameStream;

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Widened first, because the distance from the lowest int to the highest does not fit in 32
    // bits.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float low, float high) {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    // The 24 bits divided by their own maximum reach both ends: 0 gives `low`, 16777215 gives
    // `high`.
    const double share = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(low + (static_cast<double>(high) - low) * share);
}

void Random::Seed(uint64_t seed) {
    gameStream = RandomStream(seed);
}

uint64_t Random::Next() {
    return gameStream.Next();
}

int Random::Range(int low, int high) {
    return gameStream.Range(low, high);
}

float Random::Range(float low, float high) {
    return gameStream.Range(low, high);
}

}  // namespace Engine
