/*
 * Draws a line as a ribbon of quads: each point yields a pair of corners, which is joined to the
 * pair before it. The texture's u runs along the line and its v across.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Look.h"
#include "engine/render/passes/QuadBatch.h"

namespace Engine {
namespace {

/// A flat line floats this far above its points, clear of the ground and the blobs on it.
constexpr float kFlatLift = 0.06f;

}  // namespace

std::optional<Bounds> LineRenderer::MeasureWorldBounds(const View& /*view*/) {
    if (points.size() < 2) {
        return std::nullopt;
    }
    Bounds bounds = Bounds::Around(points.front(), Vec3(width));
    for (const Vec3& point : points) {
        bounds = bounds.Union(Bounds::Around(point, Vec3(width)));
    }
    return bounds;
}

Vec3 LineRenderer::HalfWidthAt(std::size_t index, const View& view) const {
    // The direction runs from the previous point to the next, so the two quads at a bend share one
    // edge. The end points have one neighbour and use themselves as the other.
    const Vec3 along = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
    // Crossing with up keeps a flat line level; crossing with the view direction turns the ribbon
    // to the camera.
    return Normalized(glm::cross(along, flat ? kUp : view.forward)) * (width / 2);
}

void LineRenderer::Draw(DrawPass pass, const View& view) {
    if (pass != DrawPass::Translucent) {
        return;
    }

    const bool dashed = dash > 0;
    // One dash is one unit of u. Keeping only the fraction preserves precision as the game time
    // grows: time 10, scroll 0.5 and dash 2 give 2.5, so u starts at -0.5.
    float u = dashed ? -static_cast<float>(std::fmod(Time::GameTime() * scroll / dash, 1.0)) : 0;
    std::array<QuadBatch::Corner, 2> behind{};
    QuadBatch batch;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (dashed && i > 0) {
            // Dashes keep their length however the points are spaced: 3 units at a dash of 0.5 add
            // 6.
            u += glm::distance(points[i - 1], points[i]) / dash;
        }
        // The colour blends by index, not by distance: the third of five points is halfway.
        const float share = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const Color tint = Color::FromVec4(glm::mix(color.ToVec4(), endColor.value_or(color).ToVec4(), share));
        const Vec3 center = points[i] + kUp * (flat ? kFlatLift : 0);
        const Vec3 side = HalfWidthAt(i, view);

        const std::array<QuadBatch::Corner, 2> here{{{center - side, {u, 0}, tint}, {center + side, {u, 1}, tint}}};
        if (i > 0) {
            // The corners go around the quad; another order would twist it.
            batch.Add({behind[0], behind[1], here[1], here[0]});
        }
        behind = here;
    }
    batch.Draw(TextureOf(dashed ? Look::Dash : Look::Band), additive, view);
}

void LineRenderer::Describe(Fields& fields) {
    fields("points", points);
    fields("width", width);
    fields("color", color);
    fields("endColor", endColor);
    fields("dash", dash);
    fields("scroll", scroll);
    fields("flat", flat);
    fields("additive", additive);
}

}  // namespace Engine
