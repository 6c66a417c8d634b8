#pragma once

#include "framework/Game.h"

namespace Kivo {

/// Banks the idle gold while the player is on the farm, and lets the hole spit coins for it. Add it to the farm after
/// its units.
struct OnlineComponent final : Entity, IAwake<>, IDestroy {
    Ref<DromCancellationToken> timer;
};

namespace OnlineComponentSystem {

/// The coins that may lie about for long.
inline constexpr int MaxGoldCount = 200;

/// The player has collected: the coins go. The counting runs on.
void ResetTimer(OnlineComponent& self);

}  // namespace OnlineComponentSystem

void RegisterOnlineReward(TypeList& types);

}  // namespace Kivo
