#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Texture.h"
#include "engine/render/gpu/Framebuffer.h"

namespace Engine {

/// A texture that a camera draws into, with premultiplied alpha. It costs nothing while nobody looks at it: the camera
/// draws only when the texture is bound, at most once a picture, and its memory goes back when it has long been unseen.
class RenderTexture final : public Texture {
public:
    /// Whether what the painter draws changes from picture to picture.
    enum class Subject { Moving, Still };
    using Painter = std::function<void(RenderTexture&)>;

    RenderTexture(int width, int height, Format format = Format::Rgba);
    ~RenderTexture() override;

    void Bind(int unit = 0) override;

    /// `Camera::SetTargetTexture` sets this. A texture without a painter keeps what was last drawn in it.
    void SetPainter(Painter painter, Subject subject = Subject::Moving);

    /// Needs a GL context.
    Gpu::Target GetTarget();

    /// Straight alpha. Transparent when there is no GL context.
    Bitmap ReadPixels();

    bool HasStorage() const { return framebuffer_.Exists(); }

    /// Called once after each picture.
    static void OnPictureDrawn();

private:
    void Refresh();

    Painter painter_;
    Subject subject_ = Subject::Moving;
    int picturesSinceSeen_ = 1;
    Gpu::Name framebuffer_{Gpu::Name::Kind::Framebuffer};
};

}  // namespace Engine
