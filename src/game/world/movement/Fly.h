#pragma once

#include "game/unit/Unit.h"

namespace Kivo {

/// A chicken's way through the air, by game time.
struct FlyComponent final : Entity, IAwake<>, IDestroy {
    float height = 1;                  ///< The lift of `FlyUp`.
    float speed = 0;                   ///< Of level flight, in units a second.
    Ref<DromCancellationToken> timer;  ///< Ends every flight under way.
};

/// A flight gives true on arrival. It gives false, and leaves the chicken where it is, when `token` is cancelled, on
/// `Stop`, or when the chicken is disposed; the last two also cancel `token`.
namespace FlyComponentSystem {

/// At once.
void FlyUp(FlyComponent& self);

/// Level, to above the target.
DromTask<bool> FlyToH(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);

/// Level, then down onto whatever lies below.
DromTask<bool> FlyTo(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);

/// Level, then down to the target's height, through whatever lies there.
DromTask<bool> FallTo(FlyComponent& self, Vec3 target, Ref<DromCancellationToken> token = nullptr);

/// Straight down onto whatever lies below.
DromTask<bool> FallTo(FlyComponent& self, Ref<DromCancellationToken> token = nullptr);

/// To any free ground, or the nearest; straight down when there is none.
DromTask<bool> FlyToFresPos(FlyComponent& self, Ref<DromCancellationToken> token = nullptr);
DromTask<bool> FlyToNearPos(FlyComponent& self, Ref<DromCancellationToken> token = nullptr);

/// The legs that those are made of. They move any `unit`, at this component's speed.
DromTask<bool> FlyToH(FlyComponent& self, Unit& unit, Vec3 target, Ref<DromCancellationToken> token);
DromTask<bool> FlyTo(FlyComponent& self, Unit& unit, Vec3 target, Ref<DromCancellationToken> token);

/// Straight down to the target's height, or up at once when that is higher. Without a target, onto whatever lies below.
DromTask<bool> FlyToV(FlyComponent& self, Unit& unit, Vec3 target, Ref<DromCancellationToken> token);
DromTask<bool> FlyToV(FlyComponent& self, Unit& unit, Ref<DromCancellationToken> token);

/// For whoever takes over a chicken that may be in the air.
void Stop(FlyComponent& self);

}  // namespace FlyComponentSystem

void RegisterFly(TypeList& types);

}  // namespace Kivo
