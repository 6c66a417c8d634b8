#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu/Gpu.h"

namespace Engine::Gpu {

/// Where drawing goes: the window (framebuffer 0) or a framebuffer that someone else owns.
struct Target {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;

    /// Also sets the viewport and lifts the scissor.
    void Bind() const;

    /// RGBA bytes, from the row at y = 0.
    std::vector<std::uint8_t> ReadPixels() const;

    /// The target that was bound last.
    static Target Current();
};

/// A colour and depth buffer to draw a scene in, which is then read as a texture whose v = 0 is the bottom row.
class SceneBuffer {
public:
    /// `samples` is 0 for no multisampling, and is cut down to what the GPU offers.
    SceneBuffer(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    Target GetTarget();

    /// Resolves the samples, if any. The current target stays as it is.
    void BindColor(int unit);

private:
    void Create();
    void AttachBuffer(Name& buffer, unsigned format, unsigned attachment, int samples) const;

    int width_;
    int height_;
    int samples_;
    Name color_{Name::Kind::Texture};
    Name depth_{Name::Kind::Renderbuffer};
    Name resolved_{Name::Kind::Framebuffer};
    Name sampledColor_{Name::Kind::Renderbuffer};
    Name sampled_{Name::Kind::Framebuffer};
};

/// A square depth buffer that is read through a `sampler2DShadow`.
class ShadowBuffer {
public:
    explicit ShadowBuffer(int size) : size_(size) {}

    Target GetTarget();
    void BindDepth(int unit);

private:
    int size_;
    Name depth_{Name::Kind::Texture};
    Name framebuffer_{Name::Kind::Framebuffer};
};

}  // namespace Engine::Gpu
