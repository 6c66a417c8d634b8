/*
 * Replaces the current scene with the farm and fills it in a fixed order: map and units first,
 * then the screens, then the announcement. Both ways onto the farm, a login and the end of a
 * battle, run through this one coroutine.
 */
#include "app/EnterLobby.h"

#include "game/unit/MapComponent.h"
#include "game/world/UnitBuilders.h"
#include "game/world/hole/OnlineReward.h"
#include "shell/SceneBGM.h"
#include "shell/SceneChange.h"
#include "ui/common/UITopBar.h"
#include "ui/home/UIHomeUtility.h"

namespace Kivo {

DromTask<> EnterLobbyHelper::EnterLobbyAsync(Scene& zoneScene) {
    const Ref<Scene> scene =
        co_await SceneChangeHelper::SceneChangeTo(zoneScene, std::string(SceneName::Home), IdGenerater::GenerateId());
    scene->AddComponent<MapComponent>();
    UnitComponentSystem::InitUnits(*scene->AddComponent<UnitComponent>());
    scene->AddComponent<OnlineComponent>();
    scene->AddComponent<SceneBGMComponent>();

    co_await UIHomeUtility::CreateHomeUI(scene);
    co_await UITopBarHelper::Create(scene);
    // Published only after both screens have been awaited, so its handlers can count on them.
    Game::EventSystem().Publish(Events::EnterLobbyFinish{zoneScene, scene});
}

}  // namespace Kivo
