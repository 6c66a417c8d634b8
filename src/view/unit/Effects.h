#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

/// Keeps one looping particle effect on a unit. The effect goes with the unit's scene object.
struct EffectComponent final : Entity, IAwake<> {
    Handle<Engine::GameObject> GameObject;  ///< Empty while there is none.
};

namespace EffectComponentSystem {

/// Replaces the effect by the template at `path`. Throws when there is no such template.
void PlayLoop(EffectComponent& self, std::string_view path);
void Stop(EffectComponent& self);

}  // namespace EffectComponentSystem

namespace EffectHelper {

/// Plays the template at `path` under `parent`, and destroys it when its longest particle system has run its duration.
DromTask<> PlayOnce(Handle<GameObject> parent, std::string path);

}  // namespace EffectHelper

void RegisterEffects(TypeList& types);

}  // namespace Kivo
