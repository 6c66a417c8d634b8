#pragma once

#include "game/player/PlayerComponent.h"
#include "game/unit/UnitComponent.h"

namespace Kivo {

/// Throws its chicken into the curse hole. The record goes at once, and the unit when it has fallen in.
/// Ask `CheckCanDelete` first.
struct HoleFlagComponent final : Entity, IAwake<>, IDestroy {
    Ref<DromCancellationToken> timer;
};

namespace MatchHelper {

/// Whether the player may give up this chicken. When not, a tip says why.
bool CheckCanDelete(const PlayerComponent& player, Scene& farm, int heroID);

/// Feeds a chicken to the hole without the flight. It need not have a unit.
void RemoveHeroNoEffect(PlayerComponent& player, UnitComponent& units, int heroID);

}  // namespace MatchHelper

void RegisterThrowIn(TypeList& types);

}  // namespace Kivo
