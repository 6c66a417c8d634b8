#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/Random.h"

/// Both helpers draw from the engine's one source of chance, so a seed decides everything.
namespace GameUtils::RandomHelper {

/// From `lower` to below `upper`; `lower` when they are equal.
inline int RandomNumber(int lower, int upper) {
    if (lower > upper) {
        throw std::invalid_argument("the lower bound is above the upper one");
    }
    return Engine::Random::Range(lower, upper);
}

/// From 1 to 100, both included.
inline int RandomRate() {
    return RandomNumber(1, 101);
}

}  // namespace GameUtils::RandomHelper

namespace Drom::RandomHelper {

using GameUtils::RandomHelper::RandomNumber;

inline uint64_t RandUInt64() {
    return Engine::Random::Next();
}

inline int64_t RandInt64() {
    return static_cast<int64_t>(RandUInt64());
}

}  // namespace Drom::RandomHelper
