/*
 * Creates, finds and removes units by the number their kind goes by, such as a hero ID or a coop
 * index. Each keyed kind has two maps that mirror each other, from number to unit id and back;
 * heroes and eggs also sit in a list whose places the units remember in `listIndex`. Maps, list
 * and child units must stay in step, so adding and removing go through shared helpers. The way
 * from a unit to its number leads through its parent registry, and on to its record through its
 * domain scene.
 */
#include "game/unit/UnitComponent.h"

#include <algorithm>
#include <stdexcept>

#include "game/player/HeroUtility.h"
#include "game/player/PlayerComponent.h"

namespace Kivo {
namespace {

using UnitIdMap = std::map<int, int64_t>;
using KeyMap = std::map<int64_t, int>;

struct UnitComponentAwakeSystem final : AwakeSystem<UnitComponent> {
    void Awake(UnitComponent& self) override { self.GameObject = GameObject::Create("ViewObject"); }
};

struct UnitComponentDestroySystem final : DestroySystem<UnitComponent> {
    void Destroy(UnitComponent& self) override { Engine::Destroy(self.GameObject); }
};

// For keys that must exist: an unknown one throws, where `FindUnit` gives null.
template <class Key, class Value>
Value Lookup(const std::map<Key, Value>& map, Key key, std::string_view what) {
    const auto found = map.find(key);
    if (found == map.end()) {
        throw std::out_of_range(fmt::format("the unit registry knows no {} {}", what, key));
    }
    return found->second;
}

Ref<Unit> AddKeyedUnit(UnitComponent& self, UnitType type, int key, UnitIdMap& unitIds, KeyMap& keys) {
    // Checked before the unit is created, so a duplicate key throws with maps, list and children
    // unchanged.
    if (unitIds.contains(key)) {
        throw std::invalid_argument(fmt::format("{} has a unit of type {} already", key, static_cast<int>(type)));
    }
    const Ref<Unit> unit = UnitComponentSystem::AddUnit(self, type);
    unitIds[key] = unit->Id;
    keys[unit->Id] = key;
    return unit;
}

Ref<Unit> Append(std::vector<Ref<Unit>>& list, Ref<Unit> unit) {
    // The size before the append is the new unit's place.
    unit->listIndex = static_cast<int>(list.size());
    return list.emplace_back(std::move(unit));
}

void RemoveListedUnit(Unit& unit, std::vector<Ref<Unit>>& list, UnitIdMap& unitIds, KeyMap& keys) {
    // The last unit fills the gap, which spares moving the rest but changes the order: taking B
    // from A, B, C, D leaves A, D, C, with D's index now 1. If the unit is itself the last, these
    // two lines change nothing.
    list.back()->listIndex = unit.listIndex;
    list.at(unit.listIndex) = list.back();
    list.pop_back();
    // The number comes out of `keys`, so that entry has to go second.
    unitIds.erase(keys.at(unit.Id));
    keys.erase(unit.Id);
    unit.Dispose();
}

Ref<Unit> FindUnit(const UnitComponent& self, const UnitIdMap& unitIds, int key) {
    const auto found = unitIds.find(key);
    return found != unitIds.end() ? UnitComponentSystem::Get(self, found->second) : nullptr;
}

const Infos::Player& PlayerOf(const Unit& unit) {
    return *PlayerComponentUtility::GetPlayerComponent(*unit.DomainScene())->Player;
}

}  // namespace

namespace UnitComponentSystem {

Ref<Unit> AddUnit(UnitComponent& self, UnitType type) {
    const Ref<Unit> unit = self.AddChild<Unit>(type);
    unit->mapFlag = type != UnitType::Player;
    return unit;
}

Ref<Unit> AddHeroUnit(UnitComponent& self, int heroID) {
    // `AddKeyedUnit` may throw, and then nothing has been appended to `Heros`.
    return Append(self.Heros, AddKeyedUnit(self, UnitType::Hero, heroID, self.HeroEntities, self.HeroIds));
}

Ref<Unit> AddEggUnit(UnitComponent& self, int eggID) {
    return Append(self.Eggs, AddKeyedUnit(self, UnitType::Egg, eggID, self.EggEntities, self.EggIds));
}

Ref<Unit> AddCoopUnit(UnitComponent& self, int index) {
    return AddKeyedUnit(self, UnitType::Coop, index, self.CoopEntities, self.CoopIds);
}

Ref<Unit> AddCurseCoopUnit(UnitComponent& self, int index) {
    return AddKeyedUnit(self, UnitType::CurseCoop, index, self.CurseCoopEntities, self.CurseCoopIds);
}

void RemoveHero(UnitComponent& self, int heroID) {
    // This `Ref` holds the unit while the helper drops it from the list and still reads its id.
    const Ref<Unit> unit = Get(self, Lookup(self.HeroEntities, heroID, "chicken"));
    RemoveListedUnit(*unit, self.Heros, self.HeroEntities, self.HeroIds);
}

void RemoveEgg(UnitComponent& self, int eggID) {
    const Ref<Unit> unit = Get(self, Lookup(self.EggEntities, eggID, "egg"));
    RemoveListedUnit(*unit, self.Eggs, self.EggEntities, self.EggIds);
}

void TryRemoveHero(UnitComponent& self, int heroID) {
    // Asks first because `RemoveHero` throws for an unknown ID.
    if (GetHero(self, heroID)) {
        RemoveHero(self, heroID);
    }
}

Ref<Unit> Get(const UnitComponent& self, int64_t unitId) {
    return self.GetChild<Unit>(unitId);
}

Ref<Unit> GetHole(const UnitComponent& self) {
    return Get(self, self.Hole);
}

Ref<Unit> GetHouse(const UnitComponent& self) {
    return Get(self, self.House);
}

Ref<Unit> GetHero(const UnitComponent& self, int heroID) {
    return FindUnit(self, self.HeroEntities, heroID);
}

Ref<Unit> GetEgg(const UnitComponent& self, int eggID) {
    return FindUnit(self, self.EggEntities, eggID);
}

Ref<Unit> GetCoop(const UnitComponent& self, int index) {
    // An unknown index throws here, while `GetHero` and `GetEgg` return null for an unknown ID.
    return Get(self, Lookup(self.CoopEntities, index, "coop"));
}

Ref<Unit> GetCurseCoop(const UnitComponent& self, int index) {
    return Get(self, Lookup(self.CurseCoopEntities, index, "curse coop"));
}

int GetIdleHeroCount(const UnitComponent& self) {
    return static_cast<int>(std::ranges::count(self.Heros, UnitState::Idle, &Unit::state));
}

}  // namespace UnitComponentSystem

namespace UnitSystem {

int GetHeroID(const Unit& unit) {
    // The unit's parent must be the registry. A unit of another kind is not in this map, so an egg
    // passed in here throws.
    return Lookup(unit.GetParent<UnitComponent>()->HeroIds, unit.Id, "chicken unit");
}

int GetEggID(const Unit& unit) {
    return Lookup(unit.GetParent<UnitComponent>()->EggIds, unit.Id, "egg unit");
}

int GetCoopID(const Unit& unit) {
    return Lookup(unit.GetParent<UnitComponent>()->CoopIds, unit.Id, "coop unit");
}

int GetCurseCoopID(const Unit& unit) {
    return Lookup(unit.GetParent<UnitComponent>()->CurseCoopIds, unit.Id, "curse coop unit");
}

Ref<Infos::Hero> GegHero(const Unit& unit) {
    // Goes from the unit to its hero ID, then to the record in the player's data. A unit that is
    // no hero throws on the way.
    return Infos::Find(PlayerOf(unit).Heros, GetHeroID(unit));
}

Ref<Infos::Egg> GegEgg(const Unit& unit) {
    return Infos::Find(PlayerOf(unit).Eggs, GetEggID(unit));
}

}  // namespace UnitSystem

bool UnitHelper::IsVisibleHero(const Unit& unit) {
    const Ref<Infos::Hero> hero = UnitSystem::GegHero(unit);
    // A hero unit without a record counts as not visible.
    return hero && HeroUtility::IsVisibleFlag(*hero);
}

void RegisterUnitComponent(TypeList& types) {
    types.Add<UnitComponentAwakeSystem, UnitComponentDestroySystem>();
}

}  // namespace Kivo
