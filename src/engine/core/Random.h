#pragma once

#include <cstdint>

namespace Engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

    uint64_t Next();

    /// From `low` to below `high`; `low` when the range is empty.
    int Range(int low, int high);

    /// From `low` to `high`, both included.
    float Range(float low, float high);

private:
    uint64_t state_;
};

/// The game's one source of chance. What only decorates (particles, idle phases) keeps a `RandomStream` of its own,
/// so that drawing or not drawing never changes a save.
namespace Random {

void Seed(uint64_t seed);
uint64_t Next();

/// From `low` to below `high`; `low` when the range is empty.
int Range(int low, int high);

/// From `low` to `high`, both included.
float Range(float low, float high);

}  // namespace Random
}  // namespace Engine
