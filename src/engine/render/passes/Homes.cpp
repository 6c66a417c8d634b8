/*
 * Finds the stage or screen canvas under which an object hangs. The constructor gathers these
 * roots from the active cameras and canvases, and both queries climb the parents to the first root
 * they meet. The lists hold plain pointers, so they serve only while those objects live.
 */
#include "engine/render/passes/Homes.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/CanvasSurface.h"

namespace Engine {
namespace {

bool Contains(const std::vector<const GameObject*>& objects, const GameObject* object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

Homes::Homes() {
    ActiveSet<Camera>::ForEach([this](const Camera& camera) {
        if (camera.stage) {
            stages_.push_back(camera.stage.Get());
        }
    });
    ActiveSet<CanvasSurface>::ForEach([this](const CanvasSurface& canvas) {
        if (canvas.GetSpace() == CanvasSurface::Space::Screen) {
            screenCanvases_.push_back(&canvas.Owner());
        }
    });
}

const GameObject* Homes::HomeOf(const GameObject& object) const {
    const GameObject* above = &object;
    // The object itself counts, so a stage is its own home. Running out of parents gives null.
    while (above != nullptr && !Contains(stages_, above) && !Contains(screenCanvases_, above)) {
        above = above->Parent().Get();
    }
    return above;
}

bool Homes::Belongs(const GameObject& object, const Handle<GameObject>& stage) const {
    return HomeOf(object) == stage.Get();
}

bool Homes::IsOnScreenCanvas(const GameObject& object) const {
    const GameObject* home = HomeOf(object);
    return home != nullptr && !Contains(stages_, home);
}

}  // namespace Engine
