#pragma once

#include <functional>

#include "engine/scene/GameObject.h"
#include "framework/Names.h"

namespace Kivo {

/// Makes a scene object touchable. Whoever adds it fills in the callbacks that they want; the farm's gesture layer
/// calls those that are set, with the ray of the touch.
struct UnitBehaviour final : Engine::Component {
    using RayCallback = std::function<void(Engine::Ray)>;

    RayCallback OnDown;
    RayCallback OnUp;
    RayCallback OnClick;
    RayCallback OnBeginDrag;
    std::function<void(Vec3)> OnDrag;  ///< Takes the world point under the finger.
    RayCallback OnEndDrag;
};

}  // namespace Kivo
