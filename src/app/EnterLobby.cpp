#include "app/EnterLobby.h"

#include "shell/SceneBGM.h"
#include "shell/SceneChange.h"

namespace Kivo {

DromTask<> EnterLobbyHelper::EnterLobbyAsync(Scene& zoneScene) {
    const Ref<Scene> scene =
        co_await SceneChangeHelper::SceneChangeTo(zoneScene, std::string(SceneName::Home), IdGenerater::GenerateId());
    scene->AddComponent<SceneBGMComponent>();

    Game::EventSystem().Publish(Events::EnterLobbyFinish{zoneScene, scene});
}

}  // namespace Kivo
