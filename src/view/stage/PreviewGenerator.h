#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

enum class BackgroundTextureTypes { Transparent = 0, Color = 1, Texture = 2 };

inline Engine::EnumTable<BackgroundTextureTypes> EnumNames(BackgroundTextureTypes /*type*/) {
    using enum BackgroundTextureTypes;
    return {{"Transparent", Transparent}, {"Color", Color}, {"Texture", Texture}};
}

/// Only the type `Color` gives an opaque background.
struct BackgroundColorOrTextureInfo {
    BackgroundTextureTypes backType = BackgroundTextureTypes::Transparent;
    Engine::Color BackgroundColor;

    void Describe(Engine::Fields& fields) {
        fields("backType", backType);
        fields("BackgroundColor", BackgroundColor);
    }
};

/// How a still picture of a model is taken. Taking it uses up the model and the camera object.
struct PreviewGenerator {
    Handle<GameObject> RenderView;     ///< The model to take next.
    Handle<GameObject> PreviewCamera;  ///< Without it a default camera serves.
    bool OrthographicCamera = true;
    Vec3 ViewDirection = glm::normalize(Vec3(-1));
    Vec3 ViewUpDirection = Engine::kUp;
    Vec2 PanOffset{0};
    float ZoomLevel = 0;
    int RenderWidth = 256;
    int RenderHeight = 256;
    BackgroundColorOrTextureInfo Background;

    Ref<Engine::Texture> picture;  ///< The last one taken.

    void Render();
    void Describe(Engine::Fields& fields);
};

/// On the raw image of a list cell; its fields in content are those of the generator.
struct PreviewGeneratorComponent final : Engine::Component {
    Kivo::PreviewGenerator PreviewGenerator;

    void SetRenderView(const Handle<GameObject>& renderView) { PreviewGenerator.RenderView = renderView; }

    /// The last picture; `doRender` takes a new one first.
    Ref<Engine::Texture> GetRenderTexture(bool doRender);

    void Describe(Engine::Fields& fields) override { PreviewGenerator.Describe(fields); }
};

}  // namespace Kivo
