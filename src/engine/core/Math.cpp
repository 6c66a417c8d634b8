#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kTinyLength = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < 0 ? std::fmod(degrees + 360.0f, 360.0f) : degrees;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        value = value << 8 | 0xFF;
    }
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    if (distance == 0 || distance <= step) {
        return to;
    }
    return from + (to - from) * (step / distance);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, kUp) * glm::angleAxis(angle.x, kRight) * glm::angleAxis(angle.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = WrapDegrees(std::asin(sinPitch));

    // Looking straight up or down, yaw and roll turn about the same axis.
    if (std::abs(sinPitch) > 1 - kTinyLength) {
        return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : kForward;
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return apart <= degrees ? to : glm::slerp(from, to, degrees / apart);
}

float Yaw(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths == 0 ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

int32_t ToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int32_t RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

}  // namespace Engine
