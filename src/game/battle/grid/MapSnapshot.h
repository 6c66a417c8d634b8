#pragma once

#include "game/battle/BattleEvents.h"
#include "game/battle/grid/BattleMap.h"

namespace Kivo {

/// On the grid: where the living combatants stood at the last `Create`.
struct MapSnapshotComponent final : Entity {
    OrderedMap<Vec2, std::vector<int>> DistGraph;  ///< From a covered cell to the seats of those who cover it.
};

namespace MapSnapshotComponentSystem {

void Create(MapSnapshotComponent& self);
void AddDistGraph(MapSnapshotComponent& self, int seat, const GridCells& cells);

/// Nobody covers the block. It may stick out of the grid.
bool IsUsableNode(const MapSnapshotComponent& self, Vec2 minPos, int size);
GridCells SearchUsableNodes(const MapSnapshotComponent& self, int size);

/// The usable block nearest to the combatant; nothing when it is off the grid, or there is none.
std::optional<Vec2> SearchCloseUsableNode(const MapSnapshotComponent& self, const Combat::CombatEntity& combatant,
                                          int size);

}  // namespace MapSnapshotComponentSystem
}  // namespace Kivo
