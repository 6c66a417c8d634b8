#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Quality.h"
#include "engine/render/gpu/Framebuffer.h"

namespace Engine {

/// Carries a camera's finished picture from its scene buffer to where it is wanted, through its anti-aliasing filter.
class PostProcess {
public:
    struct Output {
        Gpu::Target target;
        bool topRowFirst = false;  ///< Textures are stored this way; the window is not.
        bool alphaOnly = false;    ///< Writes the coverage to every channel.
    };

    /// The offset, in pixels, by which the temporal filter wants the next picture shifted.
    Vec2 Jitter(const AntiAliasing& filter) const;

    void Apply(Gpu::SceneBuffer& scene, const AntiAliasing& filter, const Output& output);

private:
    /// Blends the scene with the pictures before it, and returns the buffer that holds the result.
    Gpu::SceneBuffer& Accumulate(Gpu::SceneBuffer& scene, int width, int height);

    std::unique_ptr<Gpu::SceneBuffer> history_;
    std::unique_ptr<Gpu::SceneBuffer> nextHistory_;
    std::size_t picturesAccumulated_ = 0;
};

}  // namespace Engine
