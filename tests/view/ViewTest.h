#pragma once

#include "app/GameTypes.h"
#include "config/Lookups.h"
#include "engine/scene/Scenes.h"
#include "game/player/Heroes.h"
#include "game/player/Register.h"
#include "game/unit/MapComponent.h"
#include "game/unit/Register.h"
#include "game/unit/StaticObjects.h"
#include "game/unit/UnitComponent.h"
#include "support/FrameworkTest.h"
#include "support/TestTables.h"
#include "view/Register.h"
#include "view/model/GameObjectUtility.h"
#include "view/unit/GameObjectComponent.h"

namespace Kivo {

/// The game's content and a new player, with the view's hooks and none of the rules above it.
class ViewTest : public Testing::FrameworkTest {
protected:
    explicit ViewTest(const Registration& addTypes = nullptr)
        : FrameworkTest(
              [&](TypeList& types) {
                  RegisterPlayer(types);
                  RegisterUnits(types);
                  RegisterView(types);
                  types.components = GameTypes().components;
                  if (addTypes) {
                      addTypes(types);
                  }
              },
              Testing::BakedAssets()) {}

    /// A chicken of four different sets.
    Ref<Infos::Hero> NewHero() const { return PlayerComponentSystem::AddHero(*player, 901, 702, 1203, 304); }

    /// The farm's scene, with an empty registry.
    void LoadFarm() {
        Engine::Scenes::Load("Lobby_3");
        map = scene->AddComponent<MapComponent>();
        units = scene->AddComponent<UnitComponent>();
    }

    Ref<Unit> AddChicken(const Infos::Hero& hero) const {
        const Ref<Unit> unit = UnitComponentSystem::AddHeroUnit(*units, hero.Id);
        unit->AddComponent<GameObjectComponent>(
            GameObjectUtility::InstantiateHeroPrefab(units->GameObject, hero, false), false);
        return unit;
    }

    /// A white egg, laid just now in the first coop.
    Ref<Unit> AddEgg(int id) const {
        const auto egg = MakeRef<Infos::Egg>();
        egg->Id = id;
        egg->ConfigId = 1;
        egg->CreateTime = TimeHelper::ClientNowSeconds();
        player->Player->Eggs[id] = egg;

        const Ref<Unit> unit = UnitComponentSystem::AddEggUnit(*units, id);
        unit->SetPosition(StaticObjects::Find()->Coops[0]->Position());
        EggGameObjectComponentSystem::AddGameObjectComponent(*unit, *egg);
        return unit;
    }

    Ref<Unit> AddBuilding(UnitType type, const Handle<GameObject>& placed) const {
        const Ref<Unit> unit = UnitComponentSystem::AddUnit(*units, type);
        StaticGameObjectComponentSystem::AddGameObjectComponent(*unit, *placed);
        return unit;
    }

    Testing::TestTables tables{Testing::ShippedTables()};
    Ref<PlayerComponent> player = zoneScene->AddComponent<PlayerComponent>("tester");
    Ref<MapComponent> map;
    Ref<UnitComponent> units;
};

}  // namespace Kivo
