/*
 * Records which grid cells are ground and which units cover them, in both directions: `nodeUnits`
 * leads from a cell to its units, `unitNodes` from a unit to its footprint. `Setup` copies the
 * grid, floods outwards from the first coop to find the connected walkable area and clears all
 * footprints, so it has to run before the other calls. `ReplaceGrids` and `RemoveGrids` change
 * both tables together. Searches for overlapping units use the cells to narrow the candidates,
 * then compare the real boxes.
 */
#include "game/unit/MapComponent.h"

#include <algorithm>
#include <set>

#include "engine/navigation/NavigationGrid.h"
#include "game/unit/StaticObjects.h"

namespace Kivo {
namespace {

using Engine::Cell;

struct MapComponentAwakeSystem final : AwakeSystem<MapComponent> {
    void Awake(MapComponent& self) override { MapComponentSystem::Setup(self); }
};

const Engine::GridGraph& GridOf(const MapComponent& self) {
    // Throws `std::bad_optional_access` before `Setup` has stored a grid.
    return self.gridGraph.value();
}

Cell CellAtGridPoint(Vec3 point) {
    // Cell n spans n to n + 1, so half a cell comes off before rounding: 2.3 and 2.9 both give
    // cell 2. A border at 3.0 becomes 2.5 and goes to cell 2, one at 4.0 becomes 3.5 and goes to
    // cell 4.
    return {Engine::RoundToInt(point.x - 0.5f), Engine::RoundToInt(point.z - 0.5f)};
}

// The pointer leads into the map and holds until that unit's entry is erased; adding other units
// does not move it.
const MapUnit* FootprintOf(const MapComponent& self, int64_t unitId) {
    const auto found = self.unitNodes.find(unitId);
    return found != self.unitNodes.end() ? &found->second : nullptr;
}

bool AreAllWalkable(const MapComponent& self, const std::vector<int>& nodes) {
    // True for an empty list, so callers have to deal with boxes off the grid themselves.
    return std::ranges::all_of(nodes, [&](int node) { return self.nodeSet[node]; });
}

/// The first walkable cell in the rings around `start`.
std::optional<int> FindGround(const MapComponent& self, int start) {
    std::vector<bool> visited(GridOf(self).Nodes().size());
    visited[start] = true;
    std::vector<int> open{start};
    // `open` grows inside the loop, which would break iterators; an index stays good. Blocked
    // cells are expanded too, so the search gets out of an obstacle it starts in.
    for (size_t i = 0; i < open.size(); ++i) {
        if (GridOf(self).Nodes()[open[i]].walkable) {
            return open[i];
        }
        MapComponentSystem::VisitNeighbours(self, open[i], visited, open);
    }
    return std::nullopt;
}

/// The units on `nodes` whose own box overlaps `box`.
std::set<int64_t> Overlapping(const MapComponent& self, const std::vector<int>& nodes, const Bounds& box) {
    // A unit usually covers several of the cells; the set keeps it once and gives the ascending
    // order that callers promise.
    std::set<int64_t> units;
    for (const int node : nodes) {
        for (const int64_t unitId : self.nodeUnits[node]) {
            // `at` relies on each id in `nodeUnits` having an entry in `unitNodes`. Sharing a cell
            // is not enough to overlap, so the exact boxes decide.
            if (MapComponentSystem::BoundsXZIntersects(self.unitNodes.at(unitId).bounds, box)) {
                units.insert(unitId);
            }
        }
    }
    return units;
}

bool AppendAll(std::vector<int64_t>& list, const std::set<int64_t>& units) {
    list.insert(list.end(), units.begin(), units.end());
    // Tells about `units`, not `list`, which may hold entries from before.
    return !units.empty();
}

/// The cells of a rectangle on the grid, column by column.
std::vector<int> NodesIn(const MapComponent& self, const CellRect& rect) {
    std::vector<int> nodes;
    for (int x = rect.min.x; x <= rect.max.x; ++x) {
        for (int z = rect.min.y; z <= rect.max.y; ++z) {
            // The order matters: the first node is the lowest corner and the last the highest,
            // which `GetGridBounds` depends on.
            nodes.push_back(GridOf(self).IndexOf({x, z}));
        }
    }
    return nodes;
}

bool IsEmpty(const CellRect& rect) {
    return rect.min.x > rect.max.x || rect.min.y > rect.max.y;
}

/// Both hold the same cells.
bool SameCells(const CellRect& a, const CellRect& b) {
    // Empty rectangles can differ in their corners and still hold the same cells, namely none.
    return IsEmpty(a) ? IsEmpty(b) : a.min == b.min && a.max == b.max;
}

void LeaveCells(MapComponent& self, const MapUnit& footprint, int64_t unitId) {
    for (const int node : footprint.nodes) {
        std::erase(self.nodeUnits[node], unitId);
    }
}

}  // namespace

namespace MapComponentSystem {

void Setup(MapComponent& self) {
    // `at` throws when the scene has no coop.
    Setup(self, Engine::NavigationGrid::Active()->Graph(), StaticObjects::Find()->Coops.at(0)->Position());
}

void Setup(MapComponent& self, const Engine::GridGraph& grid, Vec3 firstCoop) {
    // The grid has to be stored first, because the flood on the next line reads it from `self`.
    self.gridGraph = grid;
    self.nodeList = GetWalkableNodeIndexs(self, firstCoop);
    self.nodeSet.assign(grid.Nodes().size(), false);
    for (const int node : self.nodeList) {
        self.nodeSet[node] = true;
    }
    self.nodeUnits.assign(grid.Nodes().size(), {});
    self.unitNodes.clear();
}

std::vector<int> GetWalkableNodeIndexs(const MapComponent& self, Vec3 start) {
    const int startNode = GetNodeIndexInPoint(self, start);
    // The start may lie on a blocked cell; `FindGround` looks past it for the nearest ground to
    // begin from.
    const std::optional<int> seed = startNode >= 0 ? FindGround(self, startNode) : std::nullopt;
    if (!seed) {
        return {};
    }

    std::vector<bool> visited(GridOf(self).Nodes().size());
    visited[*seed] = true;
    std::vector<int> open{*seed};
    std::vector<int> area;
    for (size_t i = 0; i < open.size(); ++i) {
        // Blocked cells are queued and marked but not expanded, so the flood stops at them and
        // ground beyond stays out unless another way leads there.
        if (GridOf(self).Nodes()[open[i]].walkable) {
            area.push_back(open[i]);
            VisitNeighbours(self, open[i], visited, open);
        }
    }
    // The flood finds cells by distance from the seed, not by index.
    std::ranges::sort(area);
    return area;
}

// Cells

int GetNodeIndexInPoint(const MapComponent& self, Vec3 point) {
    const Cell cell = CellAtGridPoint(GridOf(self).ToGrid(point));
    return GridOf(self).Contains(cell) ? GridOf(self).IndexOf(cell) : -1;
}

CellRect GetOutRectFromBounds(const MapComponent& self, const Bounds& box) {
    const Bounds inGrid = GridOf(self).ToGrid(box);
    return {CellAtGridPoint(inGrid.min), CellAtGridPoint(inGrid.max)};
}

CellRect GetRectFromBounds(const MapComponent& self, const Bounds& box) {
    const CellRect rect = GetOutRectFromBounds(self, box);
    // A box wholly off the grid comes out empty: on a grid 10 wide, columns 12 to 14 become 12 to
    // 9.
    return {glm::max(rect.min, 0), glm::min(rect.max, Cell(GridOf(self).Width(), GridOf(self).Depth()) - 1)};
}

std::vector<int> GetNodesOutRegion(const MapComponent& self, const Bounds& box) {
    return NodesIn(self, GetRectFromBounds(self, box));
}

void VisitNeighbours(const MapComponent& self, int node, std::vector<bool>& visited, std::vector<int>& found) {
    const Engine::GridGraph& grid = GridOf(self);
    for (const Cell& step : Engine::kNeighbourSteps) {
        const Cell cell = grid.CellOf(node) + step;
        if (grid.Contains(cell) && !visited[grid.IndexOf(cell)]) {
            // Marked when found, not when expanded, so a cell next to two nodes of a ring is added
            // once. `visited` needs a flag for each cell of the grid.
            visited[grid.IndexOf(cell)] = true;
            found.push_back(grid.IndexOf(cell));
        }
    }
}

// Footprints

void ReplaceGrids(MapComponent& self, const Bounds& box, int64_t unitId) {
    // Creates the entry on a unit's first call, with an empty rectangle and no nodes. A box off
    // the grid therefore leaves a footprint that has bounds but covers nothing.
    MapUnit& footprint = self.unitNodes[unitId];
    // Stored before the early return, since the overlap tests need the exact box even when the
    // cells stay the same.
    footprint.bounds = box;

    // Most steps of a walking chicken stay on the same cells.
    const CellRect cells = GetRectFromBounds(self, box);
    if (SameCells(cells, footprint.cells)) {
        return;
    }
    // Must come before `nodes` is replaced: the old list tells which cells to leave.
    LeaveCells(self, footprint, unitId);
    footprint.cells = cells;
    footprint.nodes = NodesIn(self, cells);
    for (const int node : footprint.nodes) {
        self.nodeUnits[node].push_back(unitId);
    }
}

void RemoveGrids(MapComponent& self, int64_t unitId) {
    if (const MapUnit* footprint = FootprintOf(self, unitId)) {
        // The cells are left first, because `footprint` points into the entry that is erased next.
        LeaveCells(self, *footprint, unitId);
        self.unitNodes.erase(unitId);
    }
}

bool BoundsXZIntersects(const Bounds& a, const Bounds& b) {
    return a.max.x >= b.min.x && b.max.x >= a.min.x && a.max.z >= b.min.z && b.max.z >= a.min.z;
}

bool XZIntersects(const MapComponent& self, int64_t unitId, std::vector<int64_t>& others) {
    const MapUnit* footprint = FootprintOf(self, unitId);
    if (footprint == nullptr) {
        return false;
    }
    std::set<int64_t> units = Overlapping(self, footprint->nodes, footprint->bounds);
    // The unit stands on its own cells and overlaps itself, so it is taken out.
    units.erase(unitId);
    return AppendAll(others, units);
}

bool XZIntersects(const MapComponent& self, const Bounds& box, std::vector<int64_t>& units) {
    return AppendAll(units, Overlapping(self, GetNodesOutRegion(self, box), box));
}

bool XZIntersects(const MapComponent& self, int64_t unitId1, int64_t unitId2) {
    const MapUnit* first = FootprintOf(self, unitId1);
    const MapUnit* second = FootprintOf(self, unitId2);
    return first != nullptr && second != nullptr && BoundsXZIntersects(first->bounds, second->bounds);
}

bool IsIntersectsOrAdjacent(const MapComponent& self, int64_t unitId1, int64_t unitId2) {
    const MapUnit* first = FootprintOf(self, unitId1);
    const MapUnit* second = FootprintOf(self, unitId2);
    // Without cells the cut rectangle is turned over, and the gap below would mean nothing.
    if (first == nullptr || second == nullptr || first->nodes.empty() || second->nodes.empty()) {
        return false;
    }

    // Footprints are rectangles, so they touch when no whole column or row lies between them.
    const CellRect a = GetRectFromBounds(self, first->bounds);
    const CellRect b = GetRectFromBounds(self, second->bounds);
    // Columns 2 to 4 and 5 to 7 give 5 - 4 = 1, so they touch; 2 to 4 and 6 to 7 give 2, with
    // column 5 between them. Overlap gives zero or less. Both axes must pass, so touching at a
    // corner counts.
    const Cell gap = glm::max(a.min - b.max, b.min - a.max);
    return gap.x <= 1 && gap.y <= 1;
}

bool IsOutside(const MapComponent& self, int64_t unitId) {
    const MapUnit* footprint = FootprintOf(self, unitId);
    if (footprint == nullptr) {
        return true;
    }
    // The uncut rectangle is needed here: `nodes` has already lost the cells off the grid and
    // could not show that the unit sticks out.
    const CellRect rect = GetOutRectFromBounds(self, footprint->bounds);
    const bool onGrid = GridOf(self).Contains(rect.min) && GridOf(self).Contains(rect.max);
    return !onGrid || !AreAllWalkable(self, footprint->nodes);
}

bool IsValidRegion(const MapComponent& self, const Bounds& box) {
    // The centre test turns away boxes off the grid, whose empty cell list would otherwise pass as
    // all walkable.
    return GetNodeIndexInPoint(self, box.Center()) >= 0 && AreAllWalkable(self, GetNodesOutRegion(self, box));
}

bool GetGridBounds(const MapComponent& self, int64_t unitId, Bounds& box) {
    const MapUnit* footprint = FootprintOf(self, unitId);
    box = footprint != nullptr ? footprint->bounds : Bounds();
    if (footprint == nullptr || footprint->nodes.empty()) {
        return false;
    }

    const Engine::GridGraph& grid = GridOf(self);
    const Cell low = grid.CellOf(footprint->nodes.front());
    // The 1 leads from the highest cell to its outer edge, so a single cell gives a box one cell
    // wide.
    const Cell high = grid.CellOf(footprint->nodes.back()) + 1;
    box = {grid.ToWorld(Vec3(low.x, box.min.y, low.y)), grid.ToWorld(Vec3(high.x, box.max.y, high.y))};
    return true;
}

}  // namespace MapComponentSystem

void RegisterMap(TypeList& types) {
    types.Add<MapComponentAwakeSystem>();
}

}  // namespace Kivo
