/*
 * Turns saved records and placed scene objects into units: a unit is first entered in the shared
 * `UnitComponent`, then given its scene object, then the components that act on it. `InitUnits`
 * goes through buildings, coops, eggs and chickens in an order that later steps rely on, because a
 * coop egg takes its position from a coop unit. During play, new chickens and eggs come in through
 * the same `AddHero` and `AddEgg`, while two event handlers keep a chicken's unit in step with its
 * stay in the house.
 */
#include "game/world/UnitBuilders.h"

#include "config/Lookups.h"
#include "engine/physics/Collider.h"
#include "game/player/HeroUtility.h"
#include "game/player/Heroes.h"
#include "game/unit/FreeSpace.h"
#include "game/world/Farm.h"
#include "game/world/WorldEvents.h"
#include "game/world/breeding/Hatch.h"
#include "game/world/breeding/Incubation.h"
#include "game/world/breeding/Match.h"
#include "game/world/breeding/MatchHome.h"
#include "game/world/hole/Coins.h"
#include "game/world/hole/Hole.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/HouseRun.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/Wander.h"
#include "game/world/touch/Drag.h"
#include "view/model/GameObjectUtility.h"
#include "view/unit/AnimatorComponent.h"
#include "view/unit/Effects.h"
#include "view/widgets/BuildingWidgets.h"
#include "view/widgets/EggClock.h"
#include "view/widgets/NamePlate.h"

namespace Kivo {
namespace {

// The configured type decides, not the record's own fields. `AddEgg` and `InitEgg` both ask here,
// so they agree on which eggs have a coop whose `CoopPoint` may be looked up.
bool IsCoopEgg(const Infos::Egg& egg) {
    return EggConfigUtility::GetConfigs().Get(egg.ConfigId).EggType == cfg::egg::Type::normal;
}

// `unitId` is the field of `self` for this building, such as `self.Hole`. It is filled before the
// object is attached, so lookups like `GetHole` find the unit from then on.
Ref<Unit> AddBuilding(UnitComponent& self, UnitType type, int64_t& unitId, GameObject& placed) {
    const Ref<Unit> unit = UnitComponentSystem::AddUnit(self, type);
    unitId = unit->Id;
    StaticGameObjectComponentSystem::AddGameObjectComponent(*unit, placed);
    return unit;
}

Handle<GameObject> BuildModel(const Unit& unit, const Infos::Hero& hero) {
    return GameObjectUtility::InstantiateHeroPrefab(Farm::Units(unit).GameObject, hero, false);
}

// The unit takes the grounded point first and the model copies it from there, so both stand in the
// same place before the component joins them.
Ref<GameObjectComponent> StandOnGround(Unit& unit, const Handle<GameObject>& model, Vec3 point) {
    unit.SetPosition(GameObjectUtility::SetYAxisValue(point, Farm::Units(unit).GroundMask));
    model->SetPosition(unit.Position());
    return unit.AddComponent<GameObjectComponent>(model, false);
}

// Needs a unit that has its model already, because `TemplateOf` reads the template from the unit's
// scene object.
void BringChickenToLife(Unit& unit) {
    unit.AddComponent<AnimatorComponent>();
    unit.AddComponent<EffectComponent>();
    unit.AddComponent<AiComponent>();
    const auto move = unit.AddComponent<MoveComponent>();
    // A model without a root bone keeps the default `height` of its `MoveComponent`.
    if (const Handle<GameObject> rootBone = Farm::TemplateOf(unit).RootBone) {
        move->height = rootBone->LocalPosition().y;
    }
    unit.AddComponent<FlyComponent>();
    unit.AddComponent<DragComponent>();
    unit.AddComponent<MatchHomeComponent>();
    unit.AddComponent<UIHeroUnitComponent>();
}

/// A save may name what the tables or the scene no longer have. That must not keep the player from the farm.
void BuildOrSkip(std::string_view kind, int id, const std::function<void()>& build) {
    // Whatever `build` throws as a `std::exception` ends here as a warning, so the loop that
    // called goes on with the next record. Anything that `build` had begun it must undo itself.
    try {
        build();
    } catch (const std::exception& exception) {
        Log::Warning("{} {} is left off the farm: {}", kind, id, Log::Describe(exception));
    }
}

void AddSavedHero(UnitComponent& self, const Infos::Hero& hero) {
    BuildOrSkip("chicken", hero.Id, [&] {
        // Checked before a unit exists, so there is nothing to undo. A single 0 is enough: part
        // ids 4, 0 and 9 give a count of 1, and the chicken is skipped. The throw is caught by the
        // surrounding `BuildOrSkip` and becomes its warning.
        if (std::ranges::count(HeroUtility::GetModelIDs(hero), 0) > 0) {
            throw cfg::TableError("one of its parts is unknown");
        }
        UnitComponentSystem::InitHero(self, hero);
    });
}

// Marks the unit with a flag and does not dispose it here. The record is asked again, so an event
// that arrives after the chicken has left the house changes nothing.
struct HeroEnterHouse_RemoveUnit final : AEvent<Events::HeroEnterHouse> {
    void Run(const Events::HeroEnterHouse& event) {
        const auto hero = PlayerComponentSystem::GetHero(Farm::Player(*event.Scene), event.heroID);
        const Ref<Unit> unit = UnitComponentSystem::GetHero(Farm::Units(*event.Scene), event.heroID);
        if (hero && unit && HeroUtility::IsHousing(*hero)) {
            unit->AddComponent<HouseFlagComponent>();
        }
    }
};

// A chicken may be called back before its unit is gone. Then taking the flag off is enough, and
// building another would throw, since `AddHeroUnit` accepts one unit for a record. Otherwise the
// chicken is built anew on free ground, or skipped with a warning.
struct HeroLeaveHouse_CreateUnit final : AEvent<Events::HeroLeaveHouse> {
    void Run(const Events::HeroLeaveHouse& event) {
        const auto hero = PlayerComponentSystem::GetHero(Farm::Player(*event.Scene), event.heroID);
        if (!hero) {
            return;
        }
        UnitComponent& units = Farm::Units(*event.Scene);
        if (const Ref<Unit> stillOutside = UnitComponentSystem::GetHero(units, event.heroID)) {
            stillOutside->RemoveComponent<HouseFlagComponent>();
        } else {
            AddSavedHero(units, *hero);
        }
    }
};

}  // namespace

Ref<GameObjectComponent> HeroGameObjectComponentSystem::AddGameObjectComponent(Unit& unit, const Infos::Hero& hero) {
    return StandOnGround(unit, BuildModel(unit, hero), unit.Position());
}

Ref<GameObjectComponent> HeroGameObjectComponentSystem::AddGameObjectComponentRandomPosition(Unit& unit,
                                                                                             const Infos::Hero& hero) {
    // The model comes before the search for a place, because its collider tells how much room the
    // chicken needs.
    const Handle<GameObject> model = BuildModel(unit, hero);
    const Vec3 size = model->GetComponent<Engine::Collider>()->WorldBounds().Size();
    const std::optional<Vec3> place = MapComponentSystem::RandFreeSpace(Farm::Map(unit), size);
    if (!place) {
        Log::Error("Can not Found Open Space.");
    }
    return StandOnGround(unit, model, place.value_or(Vec3(0)));
}

namespace UnitComponentSystem {

// Coops must stand before the eggs are built: `GetCoop` throws for an unknown index, and
// `BuildOrSkip` would then leave out the coop eggs one by one. The buildings and coops have no
// such guard, so a failure there ends the whole build.
void InitUnits(UnitComponent& self) {
    const StaticObjects& objects = *StaticObjects::Find();
    self.AddComponent<CoinComponent>();
    InitHoleUnit(self, objects);
    InitIncubatorUnit(self, objects);
    InitHouseUnit(self, objects);
    InitCoopUnits(self, objects);
    InitCurseCoopUnits(self, objects);

    // The chickens come last: they look for the ground that is left.
    InitEggUnits(self, Farm::Player(self));
    InitHeroUnits(self, Farm::Player(self));
}

void InitHoleUnit(UnitComponent& self, const StaticObjects& objects) {
    AddHole(self, *objects.Hole);
}

void InitIncubatorUnit(UnitComponent& self, const StaticObjects& objects) {
    AddIncubator(self, *objects.Incubator);
}

void InitHouseUnit(UnitComponent& self, const StaticObjects& objects) {
    AddHouse(self, *objects.House);
}

void InitClonerUnit(UnitComponent& self, const StaticObjects& objects) {
    AddCloner(self, *objects.Cloner);
}

void InitResearchCenter(UnitComponent& self, const StaticObjects& objects) {
    AddResearchCenter(self, *objects.ResearchCenter);
}

void InitCoopUnits(UnitComponent& self, const StaticObjects& objects) {
    // The place in the list becomes the coop's index, and a saved egg names its coop by that
    // number: `CoopPoint` 2 means the third entry. Reordering the list would move saved eggs to
    // other coops.
    for (int index = 0; index < std::ssize(objects.Coops); ++index) {
        AddCoop(self, index, *objects.Coops[index]);
    }
}

void InitCurseCoopUnits(UnitComponent& self, const StaticObjects& objects) {
    for (int index = 0; index < std::ssize(objects.CurseCoops); ++index) {
        AddCurseCoop(self, index, *objects.CurseCoops[index]);
    }
}

void InitEggUnits(UnitComponent& self, const PlayerComponent& player) {
    for (const auto& [id, egg] : player.Player->Eggs) {
        BuildOrSkip("egg", id, [&] { InitEgg(self, *egg); });
    }
}

void InitHeroUnits(UnitComponent& self, const PlayerComponent& player) {
    for (const auto& [id, hero] : player.Player->Heros) {
        // Chickens that fail this test keep their record but get no unit at the start.
        if (HeroUtility::IsFreeBattleFlag(*hero)) {
            AddSavedHero(self, *hero);
        }
    }
}

Ref<Unit> AddHero(UnitComponent& self, const Infos::Hero& hero, std::optional<Vec3> position) {
    // Stays outside the `try`: when the record has a unit already, this throws, and the cleanup
    // below would remove that older unit.
    const Ref<Unit> unit = AddHeroUnit(self, hero.Id);
    try {
        if (position) {
            unit->SetPosition(*position);
            HeroGameObjectComponentSystem::AddGameObjectComponent(*unit, hero);
        } else {
            HeroGameObjectComponentSystem::AddGameObjectComponentRandomPosition(*unit, hero);
        }
        BringChickenToLife(*unit);
    } catch (const std::exception&) {
        // Takes the half-built unit out of the maps and the list again, so that a later attempt
        // with the same id does not fail as a duplicate. The caller still gets the exception.
        RemoveHero(self, hero.Id);
        throw;
    }
    return unit;
}

Ref<Unit> AddEgg(UnitComponent& self, const Infos::Egg& egg) {
    const Vec3 saved(egg.position.x, egg.position.y, egg.position.z);
    // Worked out before the unit is made, so an unknown `CoopPoint` throws while there is still
    // nothing to remove.
    const Vec3 position = IsCoopEgg(egg) ? GetCoop(self, egg.CoopPoint)->Position() : saved;
    const Ref<Unit> unit = AddEggUnit(self, egg.Id);
    try {
        unit->SetPosition(position);
        EggGameObjectComponentSystem::AddGameObjectComponent(*unit, egg);
    } catch (const std::exception&) {
        RemoveEgg(self, egg.Id);
        throw;
    }
    unit->AddComponent<AnimatorComponent>();
    unit->AddComponent<EffectComponent>();
    // Waking this component starts the ripening, which finds the egg's record through the unit.
    // The unit must therefore be in the maps by now.
    unit->AddComponent<HatchComponent>();
    unit->AddComponent<UIEggUnitComponent>();
    return unit;
}

// The coop stays in `UnitState::Match` until `HatchComponentSystem::Hatch` sets it back to `Idle`.
// `AddEgg` leaves that state alone.
Ref<Unit> InitEgg(UnitComponent& self, const Infos::Egg& egg) {
    const Ref<Unit> unit = AddEgg(self, egg);
    if (IsCoopEgg(egg)) {
        GetCoop(self, egg.CoopPoint)->state = UnitState::Match;
    }
    return unit;
}

Ref<Unit> InitHero(UnitComponent& self, const Infos::Hero& hero) {
    // No position is passed, so the chicken gets a newly chosen free spot.
    return AddHero(self, hero);
}

Ref<Unit> AddHole(UnitComponent& self, GameObject& placed) {
    const Ref<Unit> unit = AddBuilding(self, UnitType::Hole, self.Hole, placed);
    unit->AddComponent<HoleComponent>();
    return unit;
}

Ref<Unit> AddIncubator(UnitComponent& self, GameObject& placed) {
    const Ref<Unit> unit = AddBuilding(self, UnitType::Incubator, self.Incubator, placed);
    unit->AddComponent<UIIncubatorUnitComponent>();
    return unit;
}

Ref<Unit> AddHouse(UnitComponent& self, GameObject& placed) {
    const Ref<Unit> unit = AddBuilding(self, UnitType::House, self.House, placed);
    unit->AddComponent<UICloneUnitComponent>();
    return unit;
}

Ref<Unit> AddCloner(UnitComponent& self, GameObject& placed) {
    return AddBuilding(self, UnitType::Cloner, self.Cloner, placed);
}

Ref<Unit> AddResearchCenter(UnitComponent& self, GameObject& placed) {
    return AddBuilding(self, UnitType::ResearchCenter, self.ResearchCenter, placed);
}

// Besides its object, a coop gets the components for pairing and for the love phase that ends in
// an egg. A curse coop gets neither.
Ref<Unit> AddCoop(UnitComponent& self, int index, GameObject& placed) {
    const Ref<Unit> unit = AddCoopUnit(self, index);
    StaticGameObjectComponentSystem::AddGameObjectComponent(*unit, placed);
    unit->AddComponent<AnimatorComponent>();
    unit->AddComponent<MatchComponent>();
    unit->AddComponent<IncubationComponent>();
    return unit;
}

Ref<Unit> AddCurseCoop(UnitComponent& self, int index, GameObject& placed) {
    const Ref<Unit> unit = AddCurseCoopUnit(self, index);
    StaticGameObjectComponentSystem::AddGameObjectComponent(*unit, placed);
    return unit;
}

}  // namespace UnitComponentSystem

void RegisterUnitBuilders(TypeList& types) {
    types.Add<HeroEnterHouse_RemoveUnit, HeroLeaveHouse_CreateUnit>();
}

}  // namespace Kivo
