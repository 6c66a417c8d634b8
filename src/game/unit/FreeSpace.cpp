/*
 * Searches the occupancy grid for a rectangle of free cells that is large enough for a given size.
 * The random searches first take a snapshot of the free cells, then try nodes in turn, and the
 * first node that a fitting block can cover decides the place. One search shuffles all free cells;
 * the other walks outwards in rings from a point and shuffles each ring. The map must be set up
 * before, since an empty `gridGraph` makes `value()` throw.
 */
#include "game/unit/FreeSpace.h"

#include "engine/core/Random.h"

namespace Kivo::MapComponentSystem {
namespace {

using Engine::Cell;
using Engine::GridGraph;

// A unit with this id would find its own cells counted as free in searches made for nobody.
constexpr int64_t kNobody = 0;

Cell CellsFor(const GridGraph& grid, Vec3 size) {
    // Rounds up, so a size of 2.5 on cells 1 wide takes 3 cells, and a size of zero still takes
    // one. A `Cell` keeps the world's z as its y.
    const Vec3 cells = glm::ceil(size / grid.NodeSize());
    return glm::max(Cell(Engine::ToInt(cells.x), Engine::ToInt(cells.z)), 1);
}

std::vector<bool> FreeCells(const MapComponent& self, int64_t askingUnit) {
    std::vector<bool> free(self.nodeSet.size());
    for (const int node : self.nodeList) {
        const std::vector<int64_t>& units = self.nodeUnits[node];
        // A cell that the asking unit shares with another is taken. Cells missing from `nodeList`
        // are never visited here and stay false.
        free[node] = units.empty() || (units.size() == 1 && units.front() == askingUnit);
    }
    return free;
}

bool IsFree(const GridGraph& grid, const CellRect& block, const std::vector<bool>& free) {
    // Two opposite corners on the grid put the whole rectangle on it, so the indices below are
    // valid.
    if (!grid.Contains(block.min) || !grid.Contains(block.max)) {
        return false;
    }
    for (int x = block.min.x; x <= block.max.x; ++x) {
        for (int z = block.min.y; z <= block.max.y; ++z) {
            if (!free[grid.IndexOf({x, z})]) {
                return false;
            }
        }
    }
    return true;
}

/// The centre of the first block that fits around one of `nodes`.
std::optional<Vec3> FirstFit(const MapComponent& self, const std::vector<int>& nodes, const std::vector<bool>& free,
                             Vec3 size) {
    const GridGraph& grid = self.gridGraph.value();
    for (const int node : nodes) {
        // A taken cell cannot be part of a free block, so it is passed over without a test.
        if (const auto block = free[node] ? TestFreeSpace(self, node, free, CellsFor(grid, size)) : std::nullopt) {
            // `max` is included in the block, hence the 1: cells 2 to 4 give (2 + 4 + 1) / 2 =
            // 3.5, the middle of cell 3.
            const Vec2 center = Vec2(block->min + block->max + 1) / 2.0f;
            return grid.ToWorld(Vec3(center.x, 0, center.y));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec3> RandFreeSpace(const MapComponent& self, Vec3 size) {
    const std::vector<bool> free = FreeCells(self, kNobody);
    std::vector<int> candidates = self.nodeList;
    std::erase_if(candidates, [&](int node) { return !free[node]; });
    RandomShuffle(candidates);
    return FirstFit(self, candidates, free, size);
}

std::optional<Vec3> RandFreeSpace(const MapComponent& self, int64_t unitId, Vec3 point, Vec3 size) {
    const int start = GetNodeIndexInPoint(self, point);
    if (start < 0) {
        return std::nullopt;
    }

    const std::vector<bool> free = FreeCells(self, unitId);
    std::vector<bool> visited(free.size());
    visited[start] = true;
    std::vector<int> ring{start};
    while (!ring.empty()) {
        if (const std::optional<Vec3> place = FirstFit(self, ring, free, size)) {
            Log::Debug("pos0: ({:.2f}, {:.2f}, {:.2f})", place->x, place->y, place->z);
            return place;
        }
        // `std::exchange` empties `ring` while the old one is walked, so the neighbours found form
        // the next ring. Taken and blocked cells are crossed too, so the search can reach room
        // behind them.
        for (const int node : std::exchange(ring, {})) {
            VisitNeighbours(self, node, visited, ring);
        }
        RandomShuffle(ring);
    }
    return std::nullopt;
}

std::optional<Vec3> RandFreeSpace(const MapComponent& self, Vec3 point, Vec3 size) {
    return RandFreeSpace(self, kNobody, point, size);
}

std::optional<CellRect> TestFreeSpace(const MapComponent& self, int node, const std::vector<bool>& free, Cell cells) {
    const GridGraph& grid = self.gridGraph.value();
    // A block 10 cells wide needs a cell with index 9. A larger one than the grid fits nowhere,
    // and this also bounds the loops below.
    if (!grid.Contains(cells - 1)) {
        return std::nullopt;
    }
    for (int left = 0; left < cells.x; ++left) {
        for (int down = 0; down < cells.y; ++down) {
            // For cell (5, 5) and a block of 2 by 2, the corners tried are (5, 5), (5, 4), (4, 5)
            // and (4, 4).
            const Cell corner = grid.CellOf(node) - Cell(left, down);
            const CellRect block{corner, corner + cells - 1};
            if (IsFree(grid, block, free)) {
                return block;
            }
        }
    }
    return std::nullopt;
}

void RandomShuffle(std::vector<int>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        // Place `i` takes one of the elements not yet placed, itself included. This relies on
        // `Range` leaving out `count`, which is past the end.
        std::swap(list[i], list[Engine::Random::Range(i, count)]);
    }
}

}  // namespace Kivo::MapComponentSystem
