#pragma once

#include "game/battle/grid/BattleMap.h"

namespace Kivo {

/// On the collider that covers one cell.
struct MapTriggerBehaviour final : Engine::Component {
    Vec2 GridPos{0};
};

/// On the grid: a touch target for each cell of the player's half. They go with the engine's scene.
struct MapTriggerComponent final : Entity, IAwake<> {
    Handle<GameObject> Root;
    std::vector<Handle<GameObject>> Triggers;  ///< Column after column.
};

/// Where a finger is on the player's half.
struct GridHit {
    Vec2 GridPos{0};
    Vec3 Point{0};
};

namespace MapTriggerComponentSystem {

Handle<GameObject> CreateTrigger(const MapTriggerComponent& self, const BattleMapComponent& map, Vec2 cell);

/// Nothing when the ray misses the player's half.
std::optional<GridHit> RaycastGridPos(const Engine::Ray& ray);

}  // namespace MapTriggerComponentSystem

void RegisterMapTrigger(TypeList& types);

}  // namespace Kivo
