#pragma once

#include "engine/animation/Animator.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// Lets a unit of the farm show what it does. Add it after the unit's `GameObjectComponent`. Walking, running, flying
/// and ripening reach it through their events.
struct AnimatorComponent final : Entity, IAwake<>, IDestroy {
    Handle<Engine::Animator> Animator;  ///< Empty when the unit's object has none.
};

namespace AnimatorComponentSystem {

void PlayIdle(const AnimatorComponent& self);
void PlayWalk(const AnimatorComponent& self);
void PlayRun(const AnimatorComponent& self);
void PlayWave(const AnimatorComponent& self, bool on);  ///< While the chicken is carried.
void PlayFly(const AnimatorComponent& self, bool on);

}  // namespace AnimatorComponentSystem

void RegisterAnimatorComponent(TypeList& types);

}  // namespace Kivo
