#pragma once

#include <string>

#include "framework/entity/Entity.h"

namespace Drom {

enum class SceneType {
    Process = 0,
    Manager = 1,
    Realm = 2,
    Gate = 3,
    Http = 4,
    Location = 5,
    Map = 6,
    Client = 30,
    Zone = 31,
    Login = 32,
    Robot = 33,
    Current = 34,
};

/// The root of a domain. The game has three levels: the root scene, the zone scene under it, and under that the
/// current scene, which is replaced whenever the player goes from the farm to a battle or back.
class Scene final : public Entity {
public:
    /// Use `EntitySceneFactory::CreateScene`, which also calls `Open`.
    Scene(int zone, Drom::SceneType sceneType, std::string name)
        : Zone(zone), SceneType(sceneType), Name(std::move(name)) {}
    void Open(int64_t id, int64_t instanceId, Entity* parent);

    const int Zone;
    const Drom::SceneType SceneType;
    std::string Name;

    /// The child scene with that id.
    Ref<Scene> Get(int64_t id) const { return GetChild<Scene>(id); }

    void Dispose() override;

private:
    void LogChange(std::string_view change, int64_t instanceId) const;
};

/// A scene without a parent is its own, and belongs to the caller.
namespace EntitySceneFactory {

Ref<Scene> CreateScene(int64_t id, int64_t instanceId, int zone, SceneType sceneType, std::string name,
                       const Ref<Entity>& parent = nullptr);
Ref<Scene> CreateScene(int64_t instanceId, int zone, SceneType sceneType, std::string name,
                       const Ref<Entity>& parent = nullptr);
Ref<Scene> CreateScene(int zone, SceneType sceneType, std::string name, const Ref<Entity>& parent = nullptr);

}  // namespace EntitySceneFactory

namespace SceneHelper {

inline Ref<Scene> DomainScene(const Entity& entity) {
    return entity.DomainScene();
}

/// 0 for an entity outside any scene.
int DomainZone(const Entity& entity);

}  // namespace SceneHelper
}  // namespace Drom
