/*
 * Paints each look into a 128 by 128 texture by formula, with no image file. PaintTexture maps
 * each pixel's centre into the square from -1 to 1, and PaintAt turns that point into a brightness
 * and an alpha, mostly by way of a distance to the shape's edge. TextureOf is the way in: it
 * paints a look when it is first asked for and serves the same texture from a static map after
 * that.
 */
#include "engine/render/Look.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr int kSize = 128;
// The width of one pixel in the units of the shapes: 2 / 128, about 0.016.
constexpr float kPixel = 2.0F / kSize;

/// Solid shapes get a darker edge, like the outlines of the models.
constexpr float kEdgeWidth = 0.1F;
constexpr float kEdgeBrightness = 0.72F;

struct Paint {
    float brightness = 1;
    float alpha = 0;
};

// The shapes fill the square from -1 to 1. A distance is negative inside.

float StarDistance(Vec2 point) {
    constexpr float kSector = 2 * std::numbers::pi_v<float> / 5;
    constexpr float kRounding = 0.14F;
    // Folds all five points of the star onto one half point. The angle is measured from straight
    // up and ends between 0 and 36 degrees, so a single edge needs measuring.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), kSector));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));

    const Vec2 tip(0, 0.8F);
    const Vec2 side = 0.38F * Vec2(std::sin(kSector / 2), std::cos(kSector / 2)) - tip;
    const Vec2 fromTip = folded - tip;
    // The distance to the edge from the tip to the inner corner; the clamp keeps the nearest spot
    // between those two ends.
    const float distance = glm::length(fromTip - side * glm::clamp(dot(fromTip, side) / dot(side, side), 0.0F, 1.0F));
    // The cross product tells which side of the edge the point is on. Taking off the rounding
    // grows the shape, so the tip at 0.8 reaches 0.94.
    return std::copysign(distance, side.x * fromTip.y - side.y * fromTip.x) - kRounding;
}

/// Two discs on a square that stands on its corner.
float HeartDistance(Vec2 point) {
    constexpr float kHalfSide = 0.52F;
    // Mirrors the right half onto the left, then turns by 45 degrees so that the square lies along
    // the axes.
    const Vec2 turned = Vec2(std::abs(point.x) + point.y + 0.1F, point.y + 0.1F - std::abs(point.x)) / std::sqrt(2.0F);
    const float square = std::max(std::abs(turned.x), std::abs(turned.y)) - kHalfSide;
    const float lobe = glm::distance(turned, Vec2(kHalfSide, 0)) - kHalfSide;
    const float seam = std::max(std::abs(turned.y) - kHalfSide, std::abs(turned.x - 0.2F) - 0.32F);
    return std::min({square, lobe, seam});
}

/// A bent leaf: the overlap of two discs.
float FeatherDistance(Vec2 point) {
    // Shifts x by the square of y, which bends the leaf: its middle is at x = 0.1 where y is 0 and
    // near -0.12 at both ends.
    point.x += 0.25F * point.y * point.y - 0.1F;
    return glm::length(Vec2(std::abs(point.x) + 0.9F, point.y)) - 1.3F;
}

// Softens an edge over a pixel on either side: 1 inside, 0.5 on the edge itself, 0 outside.
float Coverage(float distance) {
    return 1 - glm::smoothstep(-kPixel, kPixel, distance);
}

Paint Solid(float distance) {
    return {glm::mix(kEdgeBrightness, 1.0F, Coverage(distance + kEdgeWidth)), Coverage(distance)};
}

Paint PaintAt(Look look, Vec2 point) {
    const float radius = glm::length(point);
    switch (look) {
        case Look::Glow:
            return {1, std::pow(1 - glm::smoothstep(0.0F, 1.0F, radius), 1.5F)};
        case Look::Disc:
            return {1, Coverage(radius - 0.95F)};
        case Look::Ring:
            return {1, Coverage(std::abs(radius - 0.85F) - 0.1F)};
        case Look::Star:
            return Solid(StarDistance(point));
        case Look::Sparkle:
            // A power below 1 bows the sides inwards, which leaves four points that reach about
            // 0.95 along the axes.
            return {1, Coverage(std::pow(std::abs(point.x), 0.6F) + std::pow(std::abs(point.y), 0.6F) - 0.97F)};
        case Look::Heart:
            return Solid(HeartDistance(point));
        case Look::Feather:
            return Solid(FeatherDistance(point));
        case Look::Blob:
            return {1, 1 - glm::smoothstep(0.15F, 1.0F, radius)};
        case Look::Band:
            return {1, 1 - glm::smoothstep(0.6F, 1.0F, std::abs(point.y))};
        case Look::Dash:
            break;
    }
    // The middle third stays at full strength, and the ends fade out by |x| = 2/3. The clear rest
    // is the gap when the texture repeats.
    return {1, 1 - glm::smoothstep(0.75F, 1.0F, glm::length(Vec2(std::max(std::abs(point.x) * 3 - 1, 0.0F), point.y)))};
}

Ref<Texture> PaintTexture(Look look) {
    Bitmap bitmap{kSize, kSize};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Row 0 is the top of the shape, since y counts down from 1. The half aims at pixel
            // centres.
            const Paint paint = PaintAt(look, {(x + 0.5F) * kPixel - 1, 1 - (y + 0.5F) * kPixel});
            const auto grey = static_cast<std::uint8_t>(paint.brightness * 255);
            bitmap.pixels.insert(bitmap.pixels.end(), {grey, grey, grey, static_cast<std::uint8_t>(paint.alpha * 255)});
        }
    }

    Ref<Texture> texture = MakeRef<Texture>(std::move(bitmap), look != Look::Blob);
    texture->SetRepeat(look == Look::Dash);
    return texture;
}

}  // namespace

Texture& TextureOf(Look look) {
    static std::map<Look, Ref<Texture>> textures;
    // A reference into the map, so the assignment below fills the cache.
    Ref<Texture>& texture = textures[look];
    if (!texture) {
        texture = PaintTexture(look);
    }
    return *texture;
}

}  // namespace Engine
