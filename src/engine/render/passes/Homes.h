#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

/// Says who draws an object: the camera whose stage is nearest above it, else the screen canvas above it, else the
/// cameras of the world. A snapshot, good while no game code runs.
class Homes {
public:
    Homes();

    /// `stage` is empty for the world.
    bool Belongs(const GameObject& object, const Handle<GameObject>& stage) const;
    bool IsOnScreenCanvas(const GameObject& object) const;

private:
    /// Null for the world.
    const GameObject* HomeOf(const GameObject& object) const;

    std::vector<const GameObject*> stages_;
    std::vector<const GameObject*> screenCanvases_;
};

}  // namespace Engine
