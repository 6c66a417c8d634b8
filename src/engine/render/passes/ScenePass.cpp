/*
 * Draws a set of renderers in passes, either to the current target or to the key light's shadow
 * map. Cull turns the renderers into a list sorted by depth, and Draw walks that list pass by
 * pass: solid things nearest first, then blob shadows, then translucent things farthest first.
 * DrawShadowMap does the same culling through a view built from the light and writes its matrix
 * into the caller's view, so it belongs ahead of Draw with that view.
 */
#include "engine/render/passes/ScenePass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Look.h"
#include "engine/render/gpu/Framebuffer.h"
#include "engine/render/passes/MeshShaders.h"
#include "engine/render/passes/QuadBatch.h"

namespace Engine::ScenePass {
namespace {

/// Half the width of the shadow map, and half its depth, in world units.
constexpr float kShadowReach = 16;
constexpr float kShadowDepth = 40;

struct Seen {
    Renderer* renderer;
    float depth;
};

/// Nearest first.
std::vector<Seen> Cull(std::span<Renderer* const> renderers, const View& view) {
    std::vector<Seen> seen;
    for (Renderer* renderer : renderers) {
        const std::optional<Bounds> bounds = renderer->MeasureWorldBounds(view);
        if (!bounds || !view.Sees(*bounds)) {
            continue;
        }

        // By the far corner, so that the ground comes after what stands on it and its hidden pixels are never shaded.
        const float depth = view.DepthOf(bounds->Center()) + glm::dot(glm::abs(view.forward), bounds->Extents());
        // A NaN depth would break the ordering that the sort below depends on.
        if (std::isfinite(depth)) {
            seen.push_back({renderer, depth});
        }
    }
    std::ranges::stable_sort(seen, {}, &Seen::depth);
    return seen;
}

void DrawAll(const std::vector<Seen>& seen, DrawPass pass, const View& view) {
    for (const Seen& entry : seen) {
        entry.renderer->Draw(pass, view);
    }
}

void DrawBlobs(const std::vector<Seen>& seen, const View& view) {
    QuadBatch blobs;
    for (const Seen& entry : seen) {
        entry.renderer->AddBlob(blobs, view);
    }
    blobs.Draw(TextureOf(Look::Blob), false, view);
}

// Follows the view direction down to the ground: from 10 units up with forward.y at -0.5, the
// point lies 20 units along it. The least tilt bounds the distance for level or upward views,
// where the division would otherwise blow up or turn negative.
Vec3 GroundInSight(const View& view) {
    constexpr float kLeastTilt = 0.1f;
    const float height = view.eye.y - view.lighting.groundHeight.value_or(0);
    return view.eye + view.forward * (height / std::max(-view.forward.y, kLeastTilt));
}

View SunView(const View& view) {
    const Quat rotation = LookRotation(-view.lighting.toKey);

    // Moving by whole texels keeps the edges of the shadows still while the camera pans.
    constexpr float kTexel = 2 * kShadowReach / MeshShaders::kShadowMapSize;
    const Vec3 center = glm::round(glm::inverse(rotation) * GroundInSight(view) / kTexel) * kTexel;
    const Vec3 reach(kShadowReach, kShadowReach, kShadowDepth);
    const Vec3 low = center - reach;
    const Vec3 high = center + reach;

    View sun;
    // The box is already placed in the light's rotated space, so the matrix needs the rotation but
    // no eye position.
    sun.viewProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(glm::inverse(rotation));
    sun.forward = -view.lighting.toKey;
    sun.orthographic = true;
    return sun;
}

}  // namespace

void Draw(std::span<Renderer* const> renderers, const View& view) {
    std::vector<Seen> seen = Cull(renderers, view);
    DrawAll(seen, DrawPass::Opaque, view);
    DrawAll(seen, DrawPass::Outlines, view);
    DrawBlobs(seen, view);
    DrawAll(seen, DrawPass::TranslucentDepth, view);
    // Translucent surfaces blend over what is already drawn, so the farthest must come first.
    std::ranges::stable_sort(seen, std::greater(), &Seen::depth);
    DrawAll(seen, DrawPass::Translucent, view);
}

void DrawShadowMap(std::span<Renderer* const> renderers, View& view) {
    static Gpu::ShadowBuffer shadowMap(MeshShaders::kShadowMapSize);
    const View sun = SunView(view);

    shadowMap.GetTarget().Bind();
    Gpu::ClearDepth();
    // Culled by the light's view, not the camera's: something out of sight can still cast a shadow
    // into the picture.
    DrawAll(Cull(renderers, sun), DrawPass::Shadow, sun);

    shadowMap.BindDepth(MeshShaders::kShadowMapUnit);
    view.lighting.shadowMatrix = sun.viewProjection;
}

}  // namespace Engine::ScenePass
