/*
 * Lists the active canvases in the order they are painted, and draws the renderers that stand
 * among a screen canvas's widgets.
 */
#include "engine/render/CanvasSurface.h"

#include <algorithm>

#include "engine/render/passes/Homes.h"
#include "engine/render/passes/ScenePass.h"

namespace Engine {

std::vector<CanvasSurface*> CanvasSurface::InDrawingOrder(Space space) {
    std::vector<CanvasSurface*> canvases;
    ActiveSet<CanvasSurface>::ForEach([&](CanvasSurface& canvas) {
        if (canvas.GetSpace() == space) {
            canvases.push_back(&canvas);
        }
    });
    // The stable sort keeps canvases of equal order as the set lists them, so they do not swap
    // places between frames while the set is unchanged.
    std::ranges::stable_sort(canvases, {}, &CanvasSurface::SortingOrder);
    return canvases;
}

void CanvasSurface::DrawRenderersOf(const GameObject& object, const View& view) const {
    if (!Homes().IsOnScreenCanvas(object)) {
        return;
    }

    std::vector<Renderer*> renderers;
    for (const Ref<Component>& component : object.ComponentList()) {
        auto* renderer = component->As<Renderer>();
        // The component list also holds other components and inactive renderers.
        if (renderer != nullptr && renderer->IsActive()) {
            renderers.push_back(renderer);
        }
    }
    ScenePass::Draw(renderers, view);
}

}  // namespace Engine
