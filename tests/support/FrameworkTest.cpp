/*
 * Builds the framework on top of the engine fixture: types are registered first, then the
 * framework is launched with them, and only then are scenes and components created.
 */
#include "support/FrameworkTest.h"

#include "engine/scene/Scenes.h"
#include "framework/Init.h"
#include "framework/Register.h"
#include "framework/resource/ResourcesComponent.h"
#include "framework/screen/UIComponent.h"
#include "framework/timer/CoroutineLock.h"

namespace Testing {

using namespace Drom;

FrameworkTest::FrameworkTest(const Registration& addTypes, const std::filesystem::path& assets) : EngineTest(assets) {
    TypeList types;
    RegisterFramework(types);
    // An empty function is allowed and adds nothing.
    if (addTypes) {
        addTypes(types);
    }
    Kivo::Init::Launch(types);

    Game::Scene()->AddComponent<TimerComponent>();
    Game::Scene()->AddComponent<CoroutineLockComponent>();
    zoneScene = SceneFactory::CreateZoneScene(1, "Game", *Game::Scene());
    // The current scene hangs under the zone scene's component, so the zone scene must exist
    // first.
    scene = SceneFactory::CreateCurrentScene(IdGenerater::GenerateId(), 1, "Test",
                                             *zoneScene->GetComponent<CurrentScenesComponent>());
    // Without assets there is no "Init" scene to load, so the resource and screen components are
    // left out as well.
    if (!assets.empty()) {
        Engine::Scenes::Load("Init");
        Engine::Scenes::Find("/Global")->KeepAcrossScenes();
        Game::Scene()->AddComponent<ResourcesComponent>();
        zoneScene->AddComponent<UIEventComponent>();
        zoneScene->AddComponent<UIComponent>();
        scene->AddComponent<UIComponent>();
    }
}

}  // namespace Testing
