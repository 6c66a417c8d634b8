#pragma once

#include "framework/entity/Scene.h"

namespace Drom {

/// On the zone scene: the parent of the one scene that is being shown.
struct CurrentScenesComponent final : Entity, IAwake<> {
    Ref<Drom::Scene> Scene;  ///< Empty until the first scene change.
};

/// Marks a scene as a zone scene.
struct ZoneSceneFlagComponent final : Entity, IAwake<> {};

namespace CurrentScenesComponentSystem {

Ref<Scene> CurrentScene(const Scene& zoneScene);

}  // namespace CurrentScenesComponentSystem

namespace SceneHelper {

/// The zone scene at or above `entity`, be it in the zone scene itself or in a current scene.
Ref<Scene> ZoneScene(const Entity& entity);

}  // namespace SceneHelper

namespace SceneFactory {

Ref<Scene> CreateZoneScene(int zone, std::string name, Entity& parent);
Ref<Scene> CreateCurrentScene(int64_t id, int zone, std::string name, CurrentScenesComponent& currentScenes);

}  // namespace SceneFactory
}  // namespace Drom

namespace Kivo::EventType {

struct AfterCreateZoneScene {
    Ref<Scene> ZoneScene;
};

struct AfterCreateCurrentScene {
    Ref<Scene> CurrentScene;
};

}  // namespace Kivo::EventType
