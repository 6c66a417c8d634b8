/*
 * Takes a still picture of a model and keeps it until the next one. Render prepares the camera,
 * draws the model into `picture` and then destroys both, so a model has to be set before each new
 * picture. GetRenderTexture hands out what Render left, after a fresh Render if the caller asks
 * for one.
 */
#include "view/stage/PreviewGenerator.h"

#include "engine/render/ModelPreview.h"

namespace Kivo {
namespace {

// Empty when there is no object or when it has no camera. In the second case the object is left
// alone, since Render destroys only a camera that it got from here.
Handle<Engine::Camera> PrepareCamera(const Handle<GameObject>& object) {
    if (!object) {
        return nullptr;
    }
    const Handle<Engine::Camera> camera = object->GetComponent<Engine::Camera>();
    if (!camera) {
        Log::Debug("No camera component for {}. Default camera will be used.", object->name);
        return nullptr;
    }

    object->name = "Preview Camera";
    camera->layers = Engine::Layer::Preview;
    // Disabled, the camera does not draw on its own with the screen's other cameras; the preview
    // is handed it explicitly.
    camera->SetEnabled(false);
    return camera;
}

}  // namespace

void PreviewGenerator::Render() {
    // Without a model the last picture stays as it is.
    if (!RenderView) {
        return;
    }

    // The color's own alpha is ignored: with 0.5 it becomes 1 for `Color`, and 0 for `Transparent`
    // and `Texture`.
    const bool opaque = Background.backType == BackgroundTextureTypes::Color;
    const Engine::ModelPreview preview{
        .camera = PrepareCamera(PreviewCamera),
        .background = Background.BackgroundColor.WithAlpha(opaque ? 1 : 0),
        .orthographic = OrthographicCamera,
        .viewDirection = ViewDirection,
        .upDirection = ViewUpDirection,
        .panOffset = PanOffset,
        .zoomLevel = ZoomLevel,
    };
    picture = preview.Render(*RenderView, RenderWidth, RenderHeight);

    // The model and the camera may go only now, since taking the picture needs both.
    RenderView->DestroyImmediate();
    if (preview.camera) {
        preview.camera->Owner().DestroyImmediate();
    }
}

// `RenderView` and `picture` are left out: they are set while the program runs and are not
// content.
void PreviewGenerator::Describe(Engine::Fields& fields) {
    fields("PreviewCamera", PreviewCamera);
    fields("OrthographicCamera", OrthographicCamera);
    fields("ViewDirection", ViewDirection);
    fields("ViewUpDirection", ViewUpDirection);
    fields("PanOffset", PanOffset);
    fields("ZoomLevel", ZoomLevel);
    fields("RenderWidth", RenderWidth);
    fields("RenderHeight", RenderHeight);
    fields("Background", Background);
}

Ref<Engine::Texture> PreviewGeneratorComponent::GetRenderTexture(bool doRender) {
    if (doRender) {
        PreviewGenerator.Render();
    }
    return PreviewGenerator.picture;
}

}  // namespace Kivo
