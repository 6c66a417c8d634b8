#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The objects that stay through every scene.
struct GlobalComponent final : Entity, IAwake<> {
    static inline Weak<GlobalComponent> Instance;

    Handle<GameObject> Global;
    Handle<GameObject> UI;
};

void RegisterGlobal(TypeList& types);

}  // namespace Kivo
