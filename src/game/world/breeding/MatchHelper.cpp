/*
 * Picks idle coops and chickens at random from the unit registry, and finds a place for a unit
 * beside another. The pickers read the units' current state and reserve nothing, so a result holds
 * only until some unit's state changes.
 */
#include "game/world/breeding/MatchHelper.h"

#include "engine/core/Random.h"
#include "game/player/HeroUtility.h"
#include "game/unit/FreeSpace.h"
#include "game/world/Farm.h"

namespace Kivo::MatchHelper {
namespace {

using Engine::Random::Range;

constexpr float kGapBesideTarget = 0.1f;

}  // namespace

Ref<Unit> GetIdleCoop(const UnitComponent& units) {
    std::vector<Ref<Unit>> idle;
    for (const auto& [index, unitId] : units.CoopEntities) {
        if (const Ref<Unit> coop = UnitComponentSystem::Get(units, unitId); coop->state == UnitState::Idle) {
            idle.push_back(coop);
        }
    }
    // The draw is used as an index, so `Range` has to leave out its upper end.
    return idle.empty() ? nullptr : idle[Range(0, static_cast<int>(idle.size()))];
}

bool RandIdleCoopUnits(const UnitComponent& units, Ref<Unit>& halfUnit, Ref<Unit>& idleUnit) {
    halfUnit = nullptr;
    idleUnit = GetIdleCoop(units);
    return static_cast<bool>(idleUnit);
}

bool RandIdleHeroUnits(const UnitComponent& units, std::vector<Ref<Unit>>& heroUnits, int count) {
    std::ranges::copy_if(units.Heros, std::back_inserter(heroUnits), [](const Ref<Unit>& unit) {
        return unit->state == UnitState::Idle && UnitHelper::IsVisibleHero(*unit) &&
               !HeroUtility::IsSuper(*UnitSystem::GegHero(*unit));
    });
    // Counts the whole vector, including what the caller had in it before, and the draw below
    // mixes those entries in too. On false the chickens found stay in it.
    const int found = static_cast<int>(heroUnits.size());
    if (found < count) {
        return false;
    }
    // A partial shuffle: with a `count` of 3 and 5 found, place 0 swaps with one of 0 to 4, and
    // place 1 with one of 1 to 4.
    for (int place = 0; place < count - 1; ++place) {
        std::swap(heroUnits[place], heroUnits[Range(place, found)]);
    }
    return true;
}

std::optional<Vec3> GetNearFreePos(const MapComponent& map, const Unit& target, const Unit& unit) {
    Bounds taken;
    if (!MapComponentSystem::GetGridBounds(map, target.Id, taken)) {
        taken = Farm::BoundsOf(target);
    }
    const Bounds own = Farm::BoundsOf(unit);
    // Half of each width plus the gap: extents of 2 and 0.5 put the centres 2.6 apart.
    const float offset = taken.Extents().x + own.Extents().x + kGapBesideTarget;

    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 place = taken.Center() + Engine::kRight * (side * offset);
        std::vector<int64_t> inTheWay;
        MapComponentSystem::XZIntersects(map, Bounds::Around(place, own.Size()), inTheWay);
        // The unit may itself stand on the spot, and must not block its own place.
        std::erase(inTheWay, unit.Id);
        if (inTheWay.empty()) {
            return place;
        }
    }
    return MapComponentSystem::RandFreeSpace(map, unit.Id, target.Position(), own.Size());
}

}  // namespace Kivo::MatchHelper
