#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "framework/Game.h"

namespace Kivo {

namespace SceneName {
inline constexpr std::string_view Home = "Lobby_3";
inline constexpr std::string_view Battle = "Lobby_Battle";
}  // namespace SceneName

namespace EventType {

/// The new current scene exists and is still empty. The change waits for every handler.
struct SceneChangeStart {
    Ref<Scene> ZoneScene;
};

struct SceneChangeFinish {
    Ref<Scene> ZoneScene;
    Ref<Scene> CurrentScene;
};

}  // namespace EventType

/// On the root scene, only while the engine loads a scene.
struct SceneChangeComponent final : Entity, IAwake<>, IUpdate, IDestroy {
    Ref<Engine::SceneLoad> loadMapOperation;
    DromTaskCompletionSource<> tcs;
};

namespace SceneChangeComponentSystem {

/// Fails when the scene cannot be loaded.
DromTask<> ChangeSceneAsync(SceneChangeComponent& self, std::string sceneName);

/// The progress in whole percent.
int Process(const SceneChangeComponent& self);

}  // namespace SceneChangeComponentSystem

namespace SceneChangeHelper {

/// Disposes the current scene and gives the new one once it is loaded. When it cannot be loaded the task fails and the
/// game stops. A change that a later one overtakes never returns.
DromTask<Ref<Scene>> SceneChangeTo(Scene& zoneScene, std::string sceneName, int64_t sceneInstanceId);

}  // namespace SceneChangeHelper

void RegisterSceneChange(TypeList& types);

}  // namespace Kivo
