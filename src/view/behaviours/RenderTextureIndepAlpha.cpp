/*
 * Draws a camera into textures of its own and hands them to a raw image, colour and coverage
 * apart. `Init` makes the textures, `LateUpdate` redraws them each frame, and `Dispose` takes them
 * off the image again.
 */
#include "view/behaviours/RenderTextureIndepAlpha.h"

#include "engine/render/Screen.h"

namespace Kivo {

using Engine::RenderTexture;

void RenderTextureIndepAlpha::Init(const Handle<Engine::RawImage>& image) {
    Init(image, Engine::Screen::Width(), Engine::Screen::Height());
}

void RenderTextureIndepAlpha::Init(const Handle<Engine::RawImage>& image, int width, int height) {
    image_ = image;
    camera_ = Owner().GetComponent<Engine::Camera>();
    camera_->SetEnabled(false);

    // The choice is made here once: a `customAlphaTex` set later has no effect until the next
    // `Init`.
    rtAlpha_ = customAlphaTex ? nullptr : MakeRef<RenderTexture>(width, height, RenderTexture::Format::Red);
    rt_ = MakeRef<RenderTexture>(width, height, RenderTexture::Format::Rgb);
    image->alphaTexture = customAlphaTex ? customAlphaTex->texture : Ref<Engine::Texture>(rtAlpha_);
    image->texture = rt_;
}

void RenderTextureIndepAlpha::LateUpdate() {
    if (!rt_) {
        return;
    }
    // Kept off so that the camera draws only through the calls below.
    camera_->SetEnabled(false);
    if (rtAlpha_) {
        camera_->RenderInto(*rtAlpha_, Engine::Camera::Channels::AlphaOnly);
    }
    camera_->RenderInto(*rt_);
}

void RenderTextureIndepAlpha::Dispose() {
    // Emptying `image_` makes a second call harmless.
    if (const Handle<Engine::RawImage> image = std::exchange(image_, nullptr)) {
        image->texture = nullptr;
        image->alphaTexture = nullptr;
    }
    rtAlpha_ = nullptr;
    rt_ = nullptr;
}

}  // namespace Kivo
