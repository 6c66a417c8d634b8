/*
 * Paints textures on demand and takes their GPU memory back when they go unseen. Binding or
 * reading one goes through Refresh, which runs the painter if needed; the painter reaches the
 * framebuffer through GetTarget. A shared list of all textures lets OnPictureDrawn age each of
 * them once a picture.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int kPicturesBeforeRelease = 60;

/// Never freed, so that a texture may outlive every other static object.
std::vector<RenderTexture*>& AllTextures() {
    static auto* textures = new std::vector<RenderTexture*>;
    return *textures;
}

void Unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += Bitmap::kChannels) {
        const int alpha = pixels[pixel + 3];
        // Rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 is
        // skipped, as it would divide by zero, and the cap catches colours brighter than their
        // alpha.
        for (std::size_t channel = pixel; alpha > 0 && channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, Format format) : Texture(width, height, format) {
    AllTextures().push_back(this);
}

RenderTexture::~RenderTexture() {
    std::erase(AllTextures(), this);
}

void RenderTexture::SetPainter(Painter painter, Subject subject) {
    painter_ = std::move(painter);
    subject_ = subject;
}

void RenderTexture::Refresh() {
    // The count is 0 after the first look and 1 after the picture ends, so a moving subject is
    // painted once per picture. A still one is painted only when it has no storage.
    const bool isOld = std::exchange(picturesSinceSeen_, 0) > 0 && subject_ == Subject::Moving;
    if (painter_ && (isOld || !HasStorage())) {
        painter_(*this);
    }
}

void RenderTexture::Bind(int unit) {
    Refresh();
    Texture::Bind(unit);
}

Gpu::Target RenderTexture::GetTarget() {
    if (!framebuffer_.Exists()) {
        // The base class's Bind allocates the texture without calling Refresh, which would start
        // the painter again.
        Texture::Bind(0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuName().Get(), 0);
        glBindFramebuffer(GL_FRAMEBUFFER, Gpu::Target::Current().framebuffer);
    }
    return {framebuffer_.Get(), Width(), Height()};
}

Bitmap RenderTexture::ReadPixels() {
    Bitmap bitmap{Width(), Height()};
    if (Gpu::IsAvailable()) {
        Refresh();
        bitmap.pixels = GetTarget().ReadPixels();
        Unpremultiply(bitmap.pixels);
    } else {
        bitmap.pixels.resize(static_cast<std::size_t>(Width()) * Height() * Bitmap::kChannels);
    }
    return bitmap;
}

void RenderTexture::OnPictureDrawn() {
    for (RenderTexture* texture : AllTextures()) {
        texture->picturesSinceSeen_ = std::min(texture->picturesSinceSeen_ + 1, kPicturesBeforeRelease);
        // Without a painter the contents could not be drawn again, so such a texture keeps its
        // memory.
        if (texture->painter_ && texture->picturesSinceSeen_ == kPicturesBeforeRelease) {
            texture->framebuffer_.Release();
            texture->GpuName().Release();
        }
    }
}

}  // namespace Engine
