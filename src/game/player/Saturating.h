#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

// Arithmetic on the record's 32-bit numbers that never wraps.

namespace Kivo {

constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void AddSaturating(int& total, int64_t amount) {
    total = Saturate(total + amount);
}

/// The id after `lastId`. Ids cannot saturate, so this throws when they have run out.
constexpr int NextId(int lastId) {
    return lastId < std::numeric_limits<int>::max() ? lastId + 1 : throw std::overflow_error("no ids are left");
}

}  // namespace Kivo
