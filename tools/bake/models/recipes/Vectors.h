#pragma once

#include <vector>

#include <fmt/format.h>
#include <glm/gtx/transform.hpp>

#include "bake/core/Value.h"
#include "engine/core/Math.h"

namespace Bake {

/// Swaps left and right.
inline const glm::mat4 kMirror = glm::scale(glm::vec3(-1, 1, 1));

/// Degrees about z, then x, then y.
inline glm::mat4 Turn(glm::vec3 degrees) {
    return glm::mat4_cast(Engine::FromEuler(degrees));
}

/// How far a mesh may stray from the true surface.
inline float ReadTolerance(const Value& value) {
    constexpr float kLeast = 0.0002f;
    if (value.AsFloat() < kLeast) {
        value.Fail(fmt::format("a tolerance is at least {}", kLeast));
    }
    return value.AsFloat();
}

/// A list of numbers, or one number for all of them.
template <class Vector>
Vector ReadVector(const Value& value) {
    if (value.IsNumber()) {
        return Vector(value.AsFloat());
    }
    if (std::ssize(value.AsList()) != Vector::length()) {
        value.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = value.AsList()[axis].AsFloat();
    }
    return vector;
}

/// The member `key` of a map, or `fallback` when there is none.
template <class Vector>
Vector VectorOr(const Value& map, std::string_view key, Vector fallback) {
    const Value* member = map.Find(key);
    return member ? ReadVector<Vector>(*member) : fallback;
}

inline float NumberOr(const Value& map, std::string_view key, float fallback) {
    const Value* member = map.Find(key);
    return member ? member->AsFloat() : fallback;
}

inline bool FlagOr(const Value& map, std::string_view key, bool fallback) {
    const Value* member = map.Find(key);
    return member ? member->AsBool() : fallback;
}

/// At least `fewest` points, no two neighbours the same.
template <class Vector>
std::vector<Vector> ReadPoints(const Value& value, size_t fewest) {
    std::vector<Vector> points;
    for (const Value& item : value.AsList()) {
        const auto point = ReadVector<Vector>(item);
        if (!points.empty() && points.back() == point) {
            item.Fail("a point repeats the one before it");
        }
        points.push_back(point);
    }
    if (points.size() < fewest) {
        value.Fail(fmt::format("expected at least {} points", fewest));
    }
    return points;
}

}  // namespace Bake
