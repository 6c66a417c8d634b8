#pragma once

#include <optional>
#include <vector>

#include "game/unit/MapComponent.h"
#include "game/unit/UnitComponent.h"

/// Choosing coops and chickens. hole/ThrowIn.h and hole/CurseEgg.h hold the helpers of the curse hole.
namespace Kivo::MatchHelper {

/// Any free coop, or nothing.
Ref<Unit> GetIdleCoop(const UnitComponent& units);

/// The same into `idleUnit`. A coop takes one chicken, so there never is a `halfUnit`.
bool RandIdleCoopUnits(const UnitComponent& units, Ref<Unit>& halfUnit, Ref<Unit>& idleUnit);

/// Appends every chicken that could breed now; false when they are fewer than `count`. Only the first `count` - 1
/// places are drawn, so with a count of 1 the first is the first in the registry.
bool RandIdleHeroUnits(const UnitComponent& units, std::vector<Ref<Unit>>& heroUnits, int count);

/// Room for `unit` to the left of `target`, or to its right, or else as near as there is any.
std::optional<Vec3> GetNearFreePos(const MapComponent& map, const Unit& target, const Unit& unit);

}  // namespace Kivo::MatchHelper
