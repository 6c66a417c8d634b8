#pragma once

#include <map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// The farm's units, which are its children, and the saved record or placed building that each stands for.
/// Its builders (`InitUnits`, `AddHero`, `AddEgg`, ...) are in game/world.
struct UnitComponent final : Entity, IAwake<>, IDestroy {
    Handle<Engine::GameObject> GameObject;  ///< The parent of every chicken and egg model.

    // Record ids and coop indices to unit ids, and back.
    std::map<int, int64_t> HeroEntities;
    std::map<int64_t, int> HeroIds;
    std::map<int, int64_t> EggEntities;
    std::map<int64_t, int> EggIds;
    std::map<int, int64_t> CoopEntities;
    std::map<int64_t, int> CoopIds;
    std::map<int, int64_t> CurseCoopEntities;
    std::map<int64_t, int> CurseCoopIds;

    // Unit ids; 0 for a building that the farm lacks.
    int64_t Hole = 0;
    int64_t Cloner = 0;
    int64_t Incubator = 0;
    int64_t House = 0;
    int64_t ResearchCenter = 0;

    Engine::Layer GroundMask = Engine::Layer::Ground;

    /// A removal moves the last unit into the gap.
    std::vector<Ref<Unit>> Heros;
    std::vector<Ref<Unit>> Eggs;
};

namespace UnitComponentSystem {

/// A bare unit, with a footprint unless it is a `Player`.
Ref<Unit> AddUnit(UnitComponent& self, UnitType type);

/// A bare unit, entered in the maps and lists. They throw when the record or the index has a unit already.
Ref<Unit> AddHeroUnit(UnitComponent& self, int heroID);
Ref<Unit> AddEggUnit(UnitComponent& self, int eggID);
Ref<Unit> AddCoopUnit(UnitComponent& self, int index);
Ref<Unit> AddCurseCoopUnit(UnitComponent& self, int index);

/// These dispose the unit. The first two throw when the record has none.
void RemoveHero(UnitComponent& self, int heroID);
void RemoveEgg(UnitComponent& self, int eggID);
void TryRemoveHero(UnitComponent& self, int heroID);

/// Empty when there is no such unit.
Ref<Unit> Get(const UnitComponent& self, int64_t unitId);
Ref<Unit> GetHole(const UnitComponent& self);
Ref<Unit> GetHouse(const UnitComponent& self);
Ref<Unit> GetHero(const UnitComponent& self, int heroID);
Ref<Unit> GetEgg(const UnitComponent& self, int eggID);

/// These throw for an unknown index.
Ref<Unit> GetCoop(const UnitComponent& self, int index);
Ref<Unit> GetCurseCoop(const UnitComponent& self, int index);

int GetIdleHeroCount(const UnitComponent& self);

}  // namespace UnitComponentSystem

/// From a unit of the farm to what it stands for. They throw for a unit of another kind, or one that was removed.
namespace UnitSystem {

int GetHeroID(const Unit& unit);
int GetEggID(const Unit& unit);
int GetCoopID(const Unit& unit);
int GetCurseCoopID(const Unit& unit);

/// Empty when the player's record no longer holds it.
Ref<Infos::Hero> GegHero(const Unit& unit);
Ref<Infos::Egg> GegEgg(const Unit& unit);

}  // namespace UnitSystem

namespace UnitHelper {

/// The chicken's record exists, and is neither housed nor deleted.
bool IsVisibleHero(const Unit& unit);

}  // namespace UnitHelper

void RegisterUnitComponent(TypeList& types);

}  // namespace Kivo
