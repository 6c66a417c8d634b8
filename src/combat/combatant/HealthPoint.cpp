/*
 * Changes hit points within their bounds and converts between points and shares of the maximum.
 */
#include "combat/combatant/HealthPoint.h"

#include <algorithm>

#include "combat/core/Rounding.h"

namespace Fraymo::Combat {

void HealthPoint::Minus(int amount) {
    // Subtracting as double keeps large amounts from overflowing int before the clamp.
    Value = std::max(0, ToInt(static_cast<double>(Value) - amount));
}

void HealthPoint::Add(int amount) {
    Value = std::min(MaxValue, ToInt(static_cast<double>(Value) + amount));
}

float HealthPoint::Percent() const {
    return MaxValue == 0 ? 0 : static_cast<float>(Value) / static_cast<float>(MaxValue);
}

int HealthPoint::PercentHealth(int pct) const {
    return ToInt(static_cast<float>(pct) / 100 * static_cast<float>(MaxValue));
}

}  // namespace Fraymo::Combat
