/*
 * Records which cells the living combatants cover and finds blocks that are clear of them.
 * `Create` rebuilds the record from their present positions; the searches read only that record,
 * so it has to be called again once they have moved or died. `AddDistGraph` can add further cells
 * to it in between.
 */
#include "game/battle/grid/MapSnapshot.h"

#include "combat/combatant/CombatEntity.h"
#include "game/battle/BattleContext.h"

namespace Kivo::MapSnapshotComponentSystem {
namespace {

const BattleMapComponent& MapOf(const MapSnapshotComponent& self) {
    return *self.GetParent<BattleMapComponent>();
}

GridCells CellsUnder(const MapSnapshotComponent& self, const Combat::CombatEntity& combatant) {
    return BattleMapComponentSystem::LocalGridPos(MapOf(self), combatant.Position, combatant.Side);
}

}  // namespace

void Create(MapSnapshotComponent& self) {
    // Without this, seats from the previous snapshot would go on blocking their cells.
    self.DistGraph.clear();
    for (const auto& [model, combatant] : BattleContextSystem::ContextOf(self).GameObject2Entitys) {
        if (!combatant->IsDie()) {
            AddDistGraph(self, combatant->SeatNumber, CellsUnder(self, *combatant));
        }
    }
}

void AddDistGraph(MapSnapshotComponent& self, int seat, const GridCells& cells) {
    for (const Vec2& cell : cells) {
        // A list, because several combatants can overlap on one cell during the fight.
        self.DistGraph[cell].push_back(seat);
    }
}

bool IsUsableNode(const MapSnapshotComponent& self, Vec2 minPos, int size) {
    // The presence of a key is what counts, so a cell must not be entered with an empty list.
    return std::ranges::none_of(BlockCells(minPos, size), [&](Vec2 cell) { return self.DistGraph.contains(cell); });
}

GridCells SearchUsableNodes(const MapSnapshotComponent& self, int size) {
    const BattleMapComponent& map = MapOf(self);
    GridCells nodes;
    for (int x = 0; x < map.GridXSize; ++x) {
        for (int z = 0; z < map.GridZSize; ++z) {
            if (IsUsableNode(self, {x, z}, size)) {
                nodes.emplace_back(x, z);
            }
        }
    }
    return nodes;
}

std::optional<Vec2> SearchCloseUsableNode(const MapSnapshotComponent& self, const Combat::CombatEntity& combatant,
                                          int size) {
    const GridCells covered = CellsUnder(self, combatant);
    // A starting bound above any distance on the grid: 8 by 10 cells give 80, while the farthest
    // corners are about 11.4 apart.
    auto best = static_cast<float>(MapOf(self).UnitIds.size());
    std::optional<Vec2> nearest;
    for (const Vec2& node : SearchUsableNodes(self, size)) {
        const auto nearer = std::ranges::find_if(covered, [&](Vec2 cell) { return glm::distance(node, cell) < best; });
        if (nearer != covered.end()) {
            best = glm::distance(node, *nearer);
            nearest = node;
        }
    }
    return nearest;
}

}  // namespace Kivo::MapSnapshotComponentSystem
