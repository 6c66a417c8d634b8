#pragma once

#include <optional>

#include "game/player/PlayerComponent.h"
#include "game/unit/StaticObjects.h"
#include "game/unit/UnitComponent.h"
#include "view/unit/GameObjectComponent.h"

// Fills the farm with units: each gets its scene object and the components that bring it to life.

namespace Kivo {
namespace UnitComponentSystem {

/// Builds the whole farm from the loaded scene and the player's record. A saved egg or chicken that cannot be built is
/// left out with a warning, and keeps its record.
void InitUnits(UnitComponent& self);

// Its steps. The farm has neither a cloner nor a research center, so it takes none for those.
void InitHoleUnit(UnitComponent& self, const StaticObjects& objects);
void InitIncubatorUnit(UnitComponent& self, const StaticObjects& objects);
void InitHouseUnit(UnitComponent& self, const StaticObjects& objects);
void InitClonerUnit(UnitComponent& self, const StaticObjects& objects);
void InitResearchCenter(UnitComponent& self, const StaticObjects& objects);
void InitCoopUnits(UnitComponent& self, const StaticObjects& objects);
void InitCurseCoopUnits(UnitComponent& self, const StaticObjects& objects);
void InitEggUnits(UnitComponent& self, const PlayerComponent& player);
void InitHeroUnits(UnitComponent& self, const PlayerComponent& player);

/// At `position`, or on any free ground. These two leave nothing behind when they throw.
Ref<Unit> AddHero(UnitComponent& self, const Infos::Hero& hero, std::optional<Vec3> position = std::nullopt);

/// A coop egg lies at its coop, a curse egg where it landed.
Ref<Unit> AddEgg(UnitComponent& self, const Infos::Egg& egg);

/// `AddEgg` for an egg that was there before: it keeps its coop busy.
Ref<Unit> InitEgg(UnitComponent& self, const Infos::Egg& egg);

/// `AddHero` for a chicken that was there before.
Ref<Unit> InitHero(UnitComponent& self, const Infos::Hero& hero);

// Units for objects that are placed in the scene.
Ref<Unit> AddHole(UnitComponent& self, GameObject& placed);
Ref<Unit> AddIncubator(UnitComponent& self, GameObject& placed);
Ref<Unit> AddHouse(UnitComponent& self, GameObject& placed);
Ref<Unit> AddCloner(UnitComponent& self, GameObject& placed);
Ref<Unit> AddResearchCenter(UnitComponent& self, GameObject& placed);
Ref<Unit> AddCoop(UnitComponent& self, int index, GameObject& placed);
Ref<Unit> AddCurseCoop(UnitComponent& self, int index, GameObject& placed);

}  // namespace UnitComponentSystem

/// The battle adds its own overloads, which place a chicken on its grid.
namespace HeroGameObjectComponentSystem {

/// Builds the chicken's model, standing on the ground where the unit is.
Ref<GameObjectComponent> AddGameObjectComponent(Unit& unit, const Infos::Hero& hero);

/// The same on a free block of the farm; at the origin when there is none.
Ref<GameObjectComponent> AddGameObjectComponentRandomPosition(Unit& unit, const Infos::Hero& hero);

}  // namespace HeroGameObjectComponentSystem

void RegisterUnitBuilders(TypeList& types);

}  // namespace Kivo
