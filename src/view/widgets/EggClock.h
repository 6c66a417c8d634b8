#pragma once

#include "framework/Game.h"
#include "game/player/Player.h"

namespace Kivo {

/// On an egg unit: shows a clock above it until it is ripe.
struct UIEggUnitComponent final : Entity, IAwake<>, IDestroy {
    Ref<Infos::Egg> eggInfo;
    Ref<DromCancellationToken> countDownTimer;  ///< Set while the clock runs.
};

namespace UIEggUnitComponentSystem {

/// From 0 to 1.
float GetTimeProgress(const UIEggUnitComponent& self);

}  // namespace UIEggUnitComponentSystem

void RegisterEggClock(TypeList& types);

}  // namespace Kivo
