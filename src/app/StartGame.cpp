/*
 * Brings the game up on an engine that already runs. StartGame reads the platform settings, loads
 * the first scene and launches the type list. The AppStart handler then fills the root scene,
 * waits for the tables, creates the zone scene and announces it, which opens the login screen.
 */
#include "app/StartGame.h"

#include "app/GameTypes.h"
#include "app/platform/PlatformSdkDef.h"
#include "config/ConfigComponent.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/Init.h"
#include "framework/resource/ResourcesComponent.h"
#include "framework/screen/UIComponent.h"
#include "framework/timer/CoroutineLock.h"
#include "framework/timer/TimerComponent.h"
#include "shell/SoundComponent.h"

namespace Kivo {
namespace {

constexpr int kZone = 1;

DromTask<> StartUp() {
    const Ref<Scene> root = Game::Scene();
    root->AddComponent<TimerComponent>();
    root->AddComponent<CoroutineLockComponent>();
    root->AddComponent<ResourcesComponent>();
    root->AddComponent<ResourcesLoaderComponent>();
    // The wait holds back sound, screens and the zone scene until the tables are loaded.
    co_await ConfigComponentSystem::LoadAsync(*root->AddComponent<ConfigComponent>());

    root->AddComponent<SoundComponent>();
    root->AddComponent<UIComponent>();
    root->AddComponent<UIEventComponent>();
    const Ref<Scene> zoneScene = SceneFactory::CreateZoneScene(kZone, "Game", *root);
    // Awaited, so that an error passed on by a handler still reaches the catch in AppStart_Init.
    co_await Game::EventSystem().PublishAsync(EventType::AppStartInitFinish{zoneScene});
}

struct AppStart_Init final : AEvent<EventType::AppStart> {
    DromTask<> Run(EventType::AppStart /*event*/) {
        try {
            co_await StartUp();
        } catch (const std::exception& error) {
            Engine::Application::Fail("The game cannot start: " + Log::Describe(error));
        }
    }
};

}  // namespace

void StartGame(LoginMode login) {
    // Read first, because the login screen chooses its widgets by these settings when it awakes.
    PlatformSdkDef::Read(login == LoginMode::Platform);
    Engine::Scenes::Load("Init");
    // The platform's dialog is placed under /Global/UI/High, so this object has to outlast the
    // scene it was loaded with.
    Engine::Scenes::Find("/Global")->KeepAcrossScenes();
    Init::Launch(GameTypes());
}

void RegisterStartUp(TypeList& types) {
    types.Add<AppStart_Init>();
}

}  // namespace Kivo
