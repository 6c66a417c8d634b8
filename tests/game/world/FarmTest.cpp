/*
 * Builds the farm for the world tests and plays the part of the person touching it. The
 * constructor fixes the table numbers, makes the player and calls Enter, which tests may call
 * again to throw the scene away and rebuild it from the record. The helpers then advance time by
 * ticks or publish touch events, and read the outcome from the units.
 */
#include "game/world/FarmTest.h"

#include "engine/scene/Scenes.h"
#include "game/player/Heroes.h"
#include "game/player/Register.h"
#include "game/unit/Register.h"
#include "game/world/Register.h"
#include "game/world/UnitBuilders.h"
#include "game/world/hole/OnlineReward.h"
#include "view/Register.h"
#include "view/popups/Tips.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace {

void RegisterFarm(TypeList& types) {
    RegisterPlayer(types);
    RegisterUnits(types);
    RegisterView(types);
    RegisterWorld(types);
}

void PinNumbers(cfg::Tables& tables) {
    // The row is found through the key of the first entry, so the table must not be empty.
    Testing::Edit(tables.TbSetup, tables.TbSetup.begin()->TableKey()).CurseValueLimitID = {10};
    Testing::Edit(tables.TbLevel, 1).IdleGold = 7;
    for (const auto& egg : tables.TbEgg) {
        Testing::Edit(tables.TbEgg, egg.Id).OpenTime = 30;
    }
    for (const auto& rank : tables.TbRank) {
        Testing::Edit(tables.TbRank, rank.Id).ChickenMain = 3;
    }
}

}  // namespace

FarmTest::FarmTest() : FrameworkTest(RegisterFarm, Testing::BakedAssets()) {
    // Comes before the player is made, so that nothing is set up with the shipped numbers. The
    // second chicken copies the parts of the first, and both must be in the record before Enter
    // places them.
    PinNumbers(*tables);
    player = zoneScene->AddComponent<PlayerComponent>("ann");
    record = player->Player;
    PlayerComponentSystem::AddNewHero(*player, 0, record->Heros.at(1)->Parts);
    Enter();
}

void FarmTest::Enter() {
    // Units fetched before this call belong to the old scene. Chicken(), Coop() and Egg() look in
    // the new `units`, so tests have to ask for them again.
    scene->Dispose();
    scene = SceneFactory::CreateCurrentScene(IdGenerater::GenerateId(), 1, "Lobby_3",
                                             *zoneScene->GetComponent<CurrentScenesComponent>());
    scene->AddComponent<UIComponent>();
    Engine::Scenes::Load("Lobby_3");
    scene->AddComponent<MapComponent>();
    units = scene->AddComponent<UnitComponent>();
    UnitComponentSystem::InitUnits(*units);
    scene->AddComponent<OnlineComponent>();
    Tick(2);
}

bool FarmTest::RunUntil(const std::function<bool()>& done) {
    // The condition is tested before the first tick, so one that already holds costs no time. It
    // is called once more at the end, which lets the last tick count but means that it must not
    // have side effects.
    for (int ticks = 0; ticks < 20 * Engine::Time::kTicksPerSecond && !done(); ++ticks) {
        Tick();
    }
    return done();
}

void FarmTest::Carry(Unit& chicken, Vec3 point) {
    Game::EventSystem().Publish(Events::TouchDown{chicken});
    Game::EventSystem().Publish(Events::TouchBeginDrag{chicken});
    Game::EventSystem().Publish(Events::TouchDrag{chicken, point});
    // Gives the drag one tick before the release. None follows the release, so the caller sees the
    // state directly after letting go.
    Tick();
    Game::EventSystem().Publish(Events::TouchEndDrag{chicken});
    Game::EventSystem().Publish(Events::TouchUp{chicken});
}

bool FarmTest::StandsFree(const Unit& chicken) const {
    const MapComponent& map = Farm::Map(chicken);
    // A point off the grid gives a negative cell, which must be ruled out before nodeSet is
    // indexed.
    const int cell = MapComponentSystem::GetNodeIndexInPoint(map, chicken.Position());
    return chicken.state == UnitState::Idle && ObjectOf(chicken)->IsActiveSelf() &&
           std::abs(chicken.Position().y) < 0.01f && cell >= 0 && map.nodeSet[cell];
}

std::string FarmTest::Tip() const {
    const auto tip = UIHelper::Find<UITipsComponent>(*scene, UIType::UITips);
    return tip ? tip->tip->GetText() : "";
}

}  // namespace Kivo
