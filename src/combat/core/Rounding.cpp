/*
 * Rounds fractions and seconds to whole numbers, absorbing float error when it rounds up.
 */
#include "combat/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fraymo {
namespace {

constexpr double kRelativeTolerance = 2 * std::numeric_limits<float>::epsilon();
constexpr double kLargestTolerance = 0.25;

}  // namespace

int CeilToInt(double value) {
    // The tolerance grows with the value until the cap takes over at 1,048,576; without the cap,
    // large values could lose a real fraction.
    const double tolerance = std::min(std::abs(value) * kRelativeTolerance, kLargestTolerance);
    return ToInt(std::ceil(value - tolerance));
}

int CeilToMilliseconds(float seconds) {
    return CeilToInt(seconds * kMillisecondsPerSecond);
}

int TruncateToMilliseconds(float seconds) {
    return ToInt(seconds * kMillisecondsPerSecond);
}

}  // namespace Fraymo
