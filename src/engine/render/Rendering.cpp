/*
 * Composes a whole picture, for the window or for a screenshot, through the one function DrawInto.
 * It draws the chosen camera first and then the screen canvases from bottom to top, leaving out
 * whatever an all-covering canvas hides. Only then does it age the render textures and raise the
 * picture count, so a screenshot counts as a picture too.
 */
#include "engine/render/Rendering.h"

#include <algorithm>
#include <stdexcept>

#include "engine/asset/Document.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSurface.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gltf/ModelLoader.h"

namespace Engine {
namespace {

constexpr Color kEmptyScreen{0, 0, 0, 1};

std::int64_t picturesDrawn = 0;

Camera* CameraOnScreen() {
    Camera* deepest = nullptr;
    ActiveSet<Camera>::ForEach([&](Camera& camera) {
        // On equal depth the camera visited later wins.
        if (camera.DrawsOnScreen() && (deepest == nullptr || camera.depth >= deepest->depth)) {
            deepest = &camera;
        }
    });
    return deepest;
}

void DrawInto(const Gpu::Target& screen) {
    std::vector<CanvasSurface*> canvases = CanvasSurface::InDrawingOrder(CanvasSurface::Space::Screen);
    // Searching from the top finds the highest canvas that covers the rest.
    const auto cover = std::ranges::find_if(canvases.rbegin(), canvases.rend(), &CanvasSurface::HidesEverythingBelow);
    const bool covered = cover != canvases.rend();
    if (covered) {
        // The base of a reverse iterator lies one past its element, hence the step back. With
        // canvases A, B, C and B covering, base is C, the step gives B, and only A is erased.
        canvases.erase(canvases.begin(), std::prev(cover.base()));
    }

    screen.Bind();
    if (Camera* camera = covered ? nullptr : CameraOnScreen()) {
        camera->RenderToScreen(screen);
    } else {
        Gpu::Clear(kEmptyScreen);
    }

    const View view = View::OfScreen(screen.width, screen.height);
    for (CanvasSurface* canvas : canvases) {
        // Each canvas starts with fresh depth, so that models in a lower one cannot hide what is
        // drawn above them.
        Gpu::ClearDepth();
        canvas->Draw(view);
        // A scissor left by this canvas would also clip the next one's depth clear.
        Gpu::SetScissor(std::nullopt);
    }
    RenderTexture::OnPictureDrawn();
    ++picturesDrawn;
}

}  // namespace

void Rendering::DrawPicture() {
    DrawInto({0, Screen::Width(), Screen::Height()});
}

Bitmap Rendering::Screenshot() {
    if (!Gpu::IsAvailable()) {
        throw std::runtime_error("a screenshot needs a GL context");
    }

    Gpu::SceneBuffer buffer(Screen::Width(), Screen::Height(), 0);
    DrawInto(buffer.GetTarget());
    const std::vector<std::uint8_t> bottomUp = buffer.GetTarget().ReadPixels();
    Gpu::Target().Bind();

    Bitmap picture{Screen::Width(), Screen::Height()};
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(picture.width) * Bitmap::kChannels;
    // GL returns the bottom row first, so the rows are copied from the last to the first. Screen
    // sizes are at least 1, so the step is never zero and ends exactly at the beginning.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
        picture.pixels.insert(picture.pixels.end(), rowEnd - rowBytes, rowEnd);
    }
    // Blending can leave any alpha in the buffer; the screenshot is made opaque.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::kChannels) {
        picture.pixels[alpha] = 255;
    }
    return picture;
}

std::int64_t Rendering::PictureCount() {
    return picturesDrawn;
}

void RegisterRendering() {
    ComponentRegistry::Add<Camera, Light, MeshRenderer, SkinnedMeshRenderer, BlobShadow, LineRenderer,
                           ParticleSystem>();
    RegisterDocumentLoader<Material>(".material");
    Assets::RegisterLoader(".glb", LoadModel);
}

}  // namespace Engine
