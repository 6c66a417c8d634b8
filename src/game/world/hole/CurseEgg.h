#pragma once

#include "game/player/PlayerComponent.h"
#include "game/unit/UnitComponent.h"

namespace Kivo {

/// A curse egg's arc out of the hole; created with its length in seconds. Only the model flies: the unit is at the
/// landing spot from the start. The component removes itself there.
struct CurseEggEffectComponent final : Entity, IAwake<float>, IUpdate {
    Vec3 startPos{0};
    Vec3 targetPos{0};
    Vec3 velocity{0};
    double startTime = 0;  ///< Game time.
};

namespace MatchHelper {

/// Makes a curse egg, if one is due, on free ground near the hole. With `effect` it stays hidden until its flight.
Ref<Unit> AddCurseEgg(PlayerComponent& player, UnitComponent& units, bool effect);

/// Shows the egg and throws it out.
void PlayCurseEggEffct(Unit& eggUnit, float seconds);

}  // namespace MatchHelper

void RegisterCurseEgg(TypeList& types);

}  // namespace Kivo
