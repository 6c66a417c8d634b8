#pragma once

#include "framework/Game.h"
#include "game/player/PlayerComponent.h"

namespace Kivo {

/// The curse hole. Its lamps show the player's curse value, and each time they are full it throws out a curse egg.
struct HoleComponent final : Entity, IAwake<>, IDestroy {
    float progress = 0;                ///< The fill at rest, 0 to 1.
    Ref<DromCancellationToken> timer;  ///< Set while the hole is busy.
};

namespace HoleComponentSystem {

/// A chicken has gone in: plays the splash, then throws out the eggs that are due. While the hole is busy this gives
/// true at once, and the work under way sees the new curse value. False when the hole went first.
DromTask<bool> DropHero(HoleComponent& self);

/// The curse value over its limit, 0 to 1.
float GetProgress(const PlayerComponent& player);

}  // namespace HoleComponentSystem

void RegisterHole(TypeList& types);

}  // namespace Kivo
