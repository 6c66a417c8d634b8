#pragma once

#include "engine/ui/Image.h"
#include "framework/Game.h"

namespace Kivo {

/// The screen that covers a scene change. It opens and closes itself.
struct UILoadingComponent final : Entity, IAwake<>, IUpdate {
    Handle<GameObject> bar;
    Handle<Engine::Image> image;
};

void RegisterUILoading(TypeList& types);

}  // namespace Kivo
