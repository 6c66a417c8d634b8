/*
 * Lays a flat patch under an object and adds it as one quad to a batch that the caller passes in.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/passes/QuadBatch.h"

namespace Engine {
namespace {

/// Clears the paths and other decals that lie on the ground.
constexpr float kLift = 0.04f;

}  // namespace

std::optional<Bounds> BlobShadow::MeasureWorldBounds(const View& view) {
    Vec3 center = Owner().Position();
    if (view.lighting.groundHeight) {
        center.y = *view.lighting.groundHeight + kLift;
    }
    // A mirrored object has a negative scale, and the patch must not. With radius 0.62 and scale 2
    // it is 2.48 across.
    const float diameter = 2 * radius * std::abs(Owner().WorldScale().x);
    return Bounds::Around(center, Vec3(1, 0, stretch) * diameter);
}

void BlobShadow::AddBlob(QuadBatch& blobs, const View& view) {
    // MeasureWorldBounds returns a value on every path, so it needs no test here.
    const Bounds patch = *MeasureWorldBounds(view);
    blobs.Add(patch.Center(), kRight * patch.Extents().x, kForward * patch.Extents().z,
              view.lighting.shadowColor.WithAlpha(opacity));
}

void BlobShadow::Describe(Fields& fields) {
    fields("radius", radius);
    fields("opacity", opacity);
    fields("stretch", stretch);
}

}  // namespace Engine
