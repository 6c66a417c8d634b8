/*
 * Replaces the current scene and waits until the engine has loaded the new one. `SceneChangeTo`
 * disposes the old scene, creates its successor and publishes the start event; the handler for
 * that loads the bundle and then the scene, while `Update` watches the load. A flag on the new
 * scene is how success is reported back. Other handlers give new scenes their screen and resource
 * components.
 */
#include "shell/SceneChange.h"

#include "engine/platform/Application.h"
#include "framework/resource/ResourcesComponent.h"
#include "framework/screen/UIComponent.h"
#include "framework/task/DromTaskHelper.h"

namespace Kivo {
namespace {

/// Marks a current scene whose engine scene is in. A handler cannot fail its publisher, so the change looks for this.
struct SceneLoadedFlagComponent final : Entity {};

struct SceneChangeComponentUpdateSystem final : UpdateSystem<SceneChangeComponent> {
    void Update(SceneChangeComponent& self) override {
        // `tcs` is tested first because it is set after `loadMapOperation`, so the operation
        // exists whenever it does. The source is emptied before it is completed, so no later
        // update completes it twice.
        if (self.tcs && self.loadMapOperation->isDone) {
            std::exchange(self.tcs, {}).SetResult();
        }
    }
};

struct SceneChangeComponentDestroySystem final : DestroySystem<SceneChangeComponent> {
    void Destroy(SceneChangeComponent& self) override {
        // The source is dropped without a result, so a `ChangeSceneAsync` that still waits on it
        // is not resumed.
        self.loadMapOperation = nullptr;
        self.tcs = {};
    }
};

struct SceneChangeStart_AddComponent final : AEvent<EventType::SceneChangeStart> {
    DromTask<> Run(EventType::SceneChangeStart event) {
        const Ref<Scene> scene = CurrentScenesComponentSystem::CurrentScene(*event.ZoneScene);
        co_await ResourcesComponent::Instance->LoadBundleAsync(AssetBundleHelper::StringToAB(scene->Name));
        // A later change may have disposed this scene during the wait; loading it now would get in
        // the way of that change.
        if (scene->IsDisposed()) {
            co_return;
        }

        // One that is still there belongs to the change that this one overtakes.
        Game::Scene()->RemoveComponent<SceneChangeComponent>();
        const auto change = Game::Scene()->AddComponent<SceneChangeComponent>();
        try {
            co_await SceneChangeComponentSystem::ChangeSceneAsync(*change, scene->Name);
        } catch (const std::exception&) {
            // Both ways out dispose the component, so that it does not outlast the load; the
            // failed way sets no flag.
            change->Dispose();
            throw;
        }
        change->Dispose();
        if (!scene->IsDisposed()) {
            scene->AddComponent<SceneLoadedFlagComponent>();
        }
    }
};

struct AfterCreateZoneScene_AddComponent final : AEvent<EventType::AfterCreateZoneScene> {
    void Run(const EventType::AfterCreateZoneScene& event) {
        event.ZoneScene->AddComponent<UIEventComponent>();
        event.ZoneScene->AddComponent<UIComponent>();
        event.ZoneScene->AddComponent<ResourcesLoaderComponent>();
    }
};

struct AfterCreateCurrentScene_AddComponent final : AEvent<EventType::AfterCreateCurrentScene> {
    void Run(const EventType::AfterCreateCurrentScene& event) {
        event.CurrentScene->AddComponent<UIComponent>();
        event.CurrentScene->AddComponent<ResourcesLoaderComponent>();
    }
};

}  // namespace

DromTask<> SceneChangeComponentSystem::ChangeSceneAsync(SceneChangeComponent& self, std::string sceneName) {
    const Ref<Engine::SceneLoad> load = Engine::Scenes::LoadAsync(std::move(sceneName));
    self.loadMapOperation = load;
    self.tcs = DromTask<>::Create();
    co_await self.tcs.Task();
    if (!load->error.empty()) {
        throw std::runtime_error(load->error);
    }
}

int SceneChangeComponentSystem::Process(const SceneChangeComponent& self) {
    // Half loaded gives 50; before a load starts it is 0.
    return self.loadMapOperation ? Engine::ToInt(self.loadMapOperation->progress * 100) : 0;
}

DromTask<Ref<Scene>> SceneChangeHelper::SceneChangeTo(Scene& zoneScene, std::string sceneName,
                                                      int64_t sceneInstanceId) {
    const auto currentScenes = zoneScene.GetComponent<CurrentScenesComponent>();
    if (const Ref<Scene> previous = currentScenes->Scene) {
        // A change still under way learns from this that it has been overtaken.
        previous->Dispose();
    }
    const Ref<Scene> scene =
        SceneFactory::CreateCurrentScene(sceneInstanceId, zoneScene.Zone, sceneName, *currentScenes);

    co_await Game::EventSystem().PublishAsync(EventType::SceneChangeStart{zoneScene});
    // This comes before the flag test, because an overtaken scene may have no flag either and
    // would otherwise stop the game as a failed load.
    if (scene->IsDisposed()) {
        co_await DromTaskHelper::Abandon();
    }
    if (!scene->GetComponent<SceneLoadedFlagComponent>()) {
        Engine::Application::Fail(fmt::format("The scene \"{}\" cannot be loaded, so the game stops.", sceneName));
        throw std::runtime_error("scene change failed: " + sceneName);
    }

    Game::EventSystem().Publish(EventType::SceneChangeFinish{zoneScene, scene});
    co_return scene;
}

void RegisterSceneChange(TypeList& types) {
    types.Add<SceneChangeComponentUpdateSystem, SceneChangeComponentDestroySystem, SceneChangeStart_AddComponent,
              AfterCreateZoneScene_AddComponent, AfterCreateCurrentScene_AddComponent>();
}

}  // namespace Kivo
