/*
 * Builds scenes and logs when they start and end. The shorter `CreateScene` overloads fill in the
 * ids and lead to the longest one, which constructs the scene and then calls `Open`. Until `Open`
 * sets the instance id, a scene counts as disposed.
 */
#include "framework/entity/Scene.h"

namespace Drom {
namespace {

std::string_view NameOf(SceneType type) {
    static const OrderedMap<SceneType, std::string_view> kNames{
        {SceneType::Process, "Process"}, {SceneType::Manager, "Manager"}, {SceneType::Realm, "Realm"},
        {SceneType::Gate, "Gate"},       {SceneType::Http, "Http"},       {SceneType::Location, "Location"},
        {SceneType::Map, "Map"},         {SceneType::Client, "Client"},   {SceneType::Zone, "Zone"},
        {SceneType::Login, "Login"},     {SceneType::Robot, "Robot"},     {SceneType::Current, "Current"},
    };
    return kNames.GetOrDefault(type);
}

}  // namespace

void Scene::Open(int64_t id, int64_t instanceId, Entity* parent) {
    Id = id;
    InstanceId = instanceId;
    BecomeDomain(*this, EntityTypeOf<Scene>(), parent);
    LogChange("create", instanceId);
}

void Scene::Dispose() {
    // Keeps a repeated call from logging a second dispose.
    if (IsDisposed()) {
        return;
    }
    // `Entity::Dispose` leaves `InstanceId` at 0, so the log line needs this copy; the other
    // fields stay readable.
    const int64_t instanceId = InstanceId;
    Entity::Dispose();
    LogChange("dispose", instanceId);
}

void Scene::LogChange(std::string_view change, int64_t instanceId) const {
    Log::Info("scene {}: {} {} {} {} {}", change, NameOf(SceneType), Name, Id, instanceId, Zone);
}

Ref<Scene> EntitySceneFactory::CreateScene(int64_t id, int64_t instanceId, int zone, SceneType sceneType,
                                           std::string name, const Ref<Entity>& parent) {
    const auto scene = MakeRef<Scene>(zone, sceneType, std::move(name));
    scene->Open(id, instanceId, parent.Get());
    return scene;
}

// One number serves as both `Id` and `InstanceId`.
Ref<Scene> EntitySceneFactory::CreateScene(int64_t instanceId, int zone, SceneType sceneType, std::string name,
                                           const Ref<Entity>& parent) {
    return CreateScene(instanceId, instanceId, zone, sceneType, std::move(name), parent);
}

// The id is a running count above the process bits and holds no time: the first one in process 1
// with fresh counts is 1024001 * 262144 + 1 = 268435718145.
Ref<Scene> EntitySceneFactory::CreateScene(int zone, SceneType sceneType, std::string name, const Ref<Entity>& parent) {
    return CreateScene(IdGenerater::GenerateInstanceId(), zone, sceneType, std::move(name), parent);
}

// A result of 0 can also come from a scene whose own zone is 0.
int SceneHelper::DomainZone(const Entity& entity) {
    const Ref<Scene> scene = entity.DomainScene();
    return scene ? scene->Zone : 0;
}

}  // namespace Drom
