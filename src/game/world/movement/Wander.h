#pragma once

#include "game/unit/Unit.h"

namespace Kivo {

/// Lets a chicken stroll and pause by itself for as long as it is idle, shown and left alone.
struct AiComponent final : Entity, IAwake<>, IDestroy {
    Ref<DromCancellationToken> walkTimer;
    double endTime = 0;  ///< Game time at which the last stroll should be over.
    bool enable = true;  ///< While false, no stroll begins.
};

namespace AiComponentSystem {

/// One stroll now, if the chicken is free to take it.
void AiMove(Unit& unit);

/// A point at most `maxDistance` away, in one of the more open directions.
Vec3 RandPos(const Unit& unit, float maxDistance);

void SetEnable(AiComponent& self, bool enable);

}  // namespace AiComponentSystem

void RegisterWander(TypeList& types);

}  // namespace Kivo
