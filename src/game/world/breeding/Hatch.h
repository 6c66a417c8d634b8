#pragma once

#include "framework/Game.h"

namespace Kivo {

enum class HatchState { Incubation, Hatch };

/// Ripens an egg in the yard. The saved egg alone says when, so it goes on ripening while the game is closed.
struct HatchComponent final : Entity, IAwake<>, IDestroy {
    HatchState State = HatchState::Incubation;
    Ref<DromCancellationToken> Timer;
};

namespace HatchComponentSystem {

/// Makes the egg ripe now.
void EndIncubation(HatchComponent& self);

/// The player has paid not to wait: hatches the egg, or leaves it ripe for good while the yard is full.
void Incubation(HatchComponent& self);

/// Puts a chicken in the egg's place, which disposes this component. Does nothing to an egg that is not ripe, or while
/// the yard is full.
void Hatch(HatchComponent& self);

}  // namespace HatchComponentSystem

void RegisterHatch(TypeList& types);

}  // namespace Kivo
