/*
 * Creates zone scenes and current scenes and finds them again. A current scene hangs under the
 * zone scene's `CurrentScenesComponent`, which also refers to it, so one lookup goes down through
 * that component and the other up through the parent.
 */
#include "framework/entity/SceneFactory.h"

namespace Drom {

Ref<Scene> CurrentScenesComponentSystem::CurrentScene(const Scene& zoneScene) {
    const auto currentScenes = zoneScene.GetComponent<CurrentScenesComponent>();
    return currentScenes ? currentScenes->Scene : nullptr;
}

Ref<Scene> SceneHelper::ZoneScene(const Entity& entity) {
    Ref<Scene> scene = entity.DomainScene();
    if (scene && scene->SceneType == SceneType::Current) {
        // The parent is the component, whose domain is the zone scene, so one step is enough.
        scene = scene->Parent() ? scene->Parent()->DomainScene() : nullptr;
    }
    return scene && scene->SceneType == SceneType::Zone ? scene : nullptr;
}

Ref<Scene> SceneFactory::CreateZoneScene(int zone, std::string name, Entity& parent) {
    const Ref<Scene> scene = EntitySceneFactory::CreateScene(zone, SceneType::Zone, std::move(name), parent);
    scene->AddComponent<ZoneSceneFlagComponent>();
    scene->AddComponent<CurrentScenesComponent>();
    // Published last, so that handlers find both components in place.
    EventSystem::Instance().Publish(Kivo::EventType::AfterCreateZoneScene{scene});
    return scene;
}

Ref<Scene> SceneFactory::CreateCurrentScene(int64_t id, int zone, std::string name,
                                            CurrentScenesComponent& currentScenes) {
    const Ref<Scene> scene =
        EntitySceneFactory::CreateScene(id, zone, SceneType::Current, std::move(name), currentScenes);
    // Set before the event, so that `CurrentScene` already gives handlers the new scene.
    currentScenes.Scene = scene;
    EventSystem::Instance().Publish(Kivo::EventType::AfterCreateCurrentScene{scene});
    return scene;
}

}  // namespace Drom
