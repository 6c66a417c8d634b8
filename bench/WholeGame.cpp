/*
 * Brings the game to a logged-in farm by ticking it from outside. The login is started without
 * being awaited, so it gets on only through the ticks of the following `Run`.
 */
#include "bench/WholeGame.h"

#include "app/StartGame.h"
#include "app/login/LoginHelper.h"

namespace Bench {

using namespace Kivo;
using Engine::Time::kTicksPerSecond;

void Run(Engine::Runtime& runtime, int seconds) {
    for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick) {
        runtime.Tick();
    }
}

Ref<Scene> EnterFarm(Engine::Runtime& runtime) {
    StartGame(LoginMode::Account);
    Run(runtime, 1);
    Ref<Scene> zoneScene;
    for (const Ref<Entity>& child : Game::Scene()->Children()) {
        // A child that is no scene keeps the earlier find; of several scenes the last one wins.
        zoneScene = child.As<Scene>() ? child.As<Scene>() : zoneScene;
    }
    LoginHelper::Login(*zoneScene, "bench", "").Coroutine();
    Run(runtime, 3);
    return CurrentScenesComponentSystem::CurrentScene(*zoneScene);
}

}  // namespace Bench
