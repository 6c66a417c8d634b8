#pragma once

#include <vector>

#include "combat/core/NumberText.h"
#include "engine/core/Random.h"
#include "framework/util/RandomHelper.h"

/// The rolls of a fight. Their edges differ on purpose: the game is balanced with them.
namespace Fraymo::Chance {

/// Against an attribute from 0 to 1. A chance of 0.5 succeeds 49 times in 100.
inline bool Roll(float chance) {
    return static_cast<float>(GameUtils::RandomHelper::RandomRate()) / 100 < chance;
}

/// Against a text like "35%", which succeeds 35 times in 100.
inline bool Triggers(const std::string& percent) {
    return ParsePercent(percent) > static_cast<float>(Engine::Random::Range(0, 100));
}

/// Against a text like "35%", which succeeds 36 times in 100.
inline bool Applies(const std::string& percent) {
    return ParsePercent(percent) >= static_cast<float>(Engine::Random::Range(0, 100));
}

/// Against a probability from 0 to 1, both ends included.
inline bool Happens(float probability) {
    return Engine::Random::Range(0.0f, 1.0f) <= probability;
}

/// One of the options, or an empty value when there is none.
template <class T>
T AnyOf(const std::vector<T>& options) {
    return options.empty() ? T{} : options[Engine::Random::Range(0, static_cast<int>(options.size()))];
}

}  // namespace Fraymo::Chance
