#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A soft patch of shade on the ground below its object. It stays down when the object flies.
class BlobShadow final : public Renderer {
public:
    float radius = 0.62f;
    float opacity = 0.3f;
    float stretch = 1;  ///< Its reach along the world's z over its reach along x.

    std::optional<Bounds> MeasureWorldBounds(const View& view) override;
    void Draw(DrawPass /*pass*/, const View& /*view*/) override {}
    void AddBlob(QuadBatch& blobs, const View& view) override;
    void Describe(Fields& fields) override;
};

}  // namespace Engine
