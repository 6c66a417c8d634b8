/*
 * Turns a ray into a grid cell. Awake lays one box per cell over the player's rows, each carrying
 * its cell's position, and a raycast reads that position back from the box it hits. The other rows
 * have no boxes, so a ray that meets only those gives no cell.
 */
#include "game/battle/grid/MapTrigger.h"

#include "engine/physics/Physics.h"

namespace Kivo {
namespace {

struct MapTriggerComponentAwakeSystem final : AwakeSystem<MapTriggerComponent> {
    void Awake(MapTriggerComponent& self) override {
        self.Root = GameObject::Create("MapTriggers");
        const BattleMapComponent& map = *self.GetParent<BattleMapComponent>();
        const Engine::Vec2i half = BattleMapComponentSystem::GridSize(map);
        for (int x = 0; x < half.x; ++x) {
            for (int z = 0; z < half.y; ++z) {
                self.Triggers.push_back(MapTriggerComponentSystem::CreateTrigger(self, map, {x, z}));
            }
        }
    }
};

}  // namespace

Handle<GameObject> MapTriggerComponentSystem::CreateTrigger(const MapTriggerComponent& self,
                                                            const BattleMapComponent& map, Vec2 cell) {
    // Built outside the scene, so that layer, cell and collider are complete when `SetParent`
    // brings it in.
    const Ref<GameObject> trigger = GameObject::CreateOutsideScene(fmt::format("Cell{}_{}", cell.x, cell.y));
    trigger->layer = Engine::Layer::MapTriggers;
    trigger->SetPosition(BattleMapComponentSystem::WorldPosition(map, cell));
    trigger->AddComponent<MapTriggerBehaviour>()->GridPos = cell;

    Engine::BoxCollider& box = *trigger->AddComponent<Engine::BoxCollider>();
    box.size = map.GridUnitSize;
    // A trigger can be hit by the ray but does not push bodies.
    box.isTrigger = true;

    trigger->SetParent(self.Root);
    return trigger;
}

std::optional<GridHit> MapTriggerComponentSystem::RaycastGridPos(const Engine::Ray& ray) {
    // Limited to the triggers' own layer, so fighters standing in front do not stop the ray.
    const auto hit = Engine::Physics::Raycast(ray, Engine::Physics::kNoLimit, Engine::Layer::MapTriggers);
    const Handle<MapTriggerBehaviour> trigger = hit ? hit->object->GetComponent<MapTriggerBehaviour>() : nullptr;
    return trigger ? std::optional(GridHit{trigger->GridPos, hit->point}) : std::nullopt;
}

void RegisterMapTrigger(TypeList& types) {
    types.Add<MapTriggerComponentAwakeSystem>();
}

}  // namespace Kivo
