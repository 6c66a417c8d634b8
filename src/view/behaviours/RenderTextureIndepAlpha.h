#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/Names.h"

namespace Kivo {

/// On a camera: shows it in a raw image with colour and coverage drawn apart, so that the coverage can be replaced.
class RenderTextureIndepAlpha final : public Engine::Behaviour {
public:
    Ref<Engine::Sprite> customAlphaTex;  ///< Its red channel is the coverage; without it the camera draws that too.

    /// At the screen's size.
    void Init(const Handle<Engine::RawImage>& image);
    void Init(const Handle<Engine::RawImage>& image, int width, int height);
    void Dispose();

    void Describe(Engine::Fields& fields) override { fields("customAlphaTex", customAlphaTex); }

private:
    void LateUpdate() override;

    Handle<Engine::RawImage> image_;
    Handle<Engine::Camera> camera_;
    Ref<Engine::RenderTexture> rtAlpha_;
    Ref<Engine::RenderTexture> rt_;  ///< Set between `Init` and `Dispose`.
};

}  // namespace Kivo
