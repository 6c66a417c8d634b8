#pragma once

#include "engine/core/Math.h"

// How combat turns fractions into whole numbers. All of these saturate at the ends of an int and take NaN as 0.

namespace Fraymo {

/// Toward zero.
using Engine::ToInt;

/// Upward, forgiving the error of a float: 0.3f times 100 is 30, not 31.
int CeilToInt(double value);

/// Seconds as whole milliseconds, rounded up like `CeilToInt`.
int CeilToMilliseconds(float seconds);

/// Seconds as whole milliseconds, toward zero.
int TruncateToMilliseconds(float seconds);

inline constexpr int kMillisecondsPerSecond = 1000;

constexpr float ToSeconds(float milliseconds) {
    return milliseconds / kMillisecondsPerSecond;
}

}  // namespace Fraymo
