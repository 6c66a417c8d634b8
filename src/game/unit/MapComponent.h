#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/navigation/GridGraph.h"
#include "framework/Game.h"

namespace Kivo {

using Engine::Bounds;

/// The cells from `min` to `max`, both included; none when a minimum exceeds its maximum.
struct CellRect {
    Engine::Cell min;
    Engine::Cell max;
};

/// The footprint of one unit.
struct MapUnit {
    Bounds bounds;           ///< In the world.
    std::vector<int> nodes;  ///< The cells under it, column by column.
    /// The same cells, so that a step can be checked against them without reading the list.
    CellRect cells{.min = {0, 0}, .max = {-1, -1}};
};

/// Which cells of the farm's path-finding grid are ground, and who stands on them. Cells go by their index.
/// Add it once the scene is loaded: it needs the grid, and `StaticObjects` with a coop. FreeSpace.h finds room on it.
struct MapComponent final : Entity, IAwake<> {
    std::optional<Engine::GridGraph> gridGraph;

    /// The walkable cells that connect to the first coop, ascending, and the same as a flag for each cell.
    std::vector<int> nodeList;
    std::vector<bool> nodeSet;

    std::vector<std::vector<int64_t>> nodeUnits;  ///< By cell: the units whose footprint covers it.
    /// By unit id. Nothing walks it, so its order never shows; a walking chicken looks itself up here every tick.
    std::unordered_map<int64_t, MapUnit> unitNodes;
};

namespace MapComponentSystem {

/// Takes the scene's grid and its first coop.
void Setup(MapComponent& self);
void Setup(MapComponent& self, const Engine::GridGraph& grid, Vec3 firstCoop);

/// The connected walkable cells that lie nearest to `start`, ascending; none when it is off the grid.
std::vector<int> GetWalkableNodeIndexs(const MapComponent& self, Vec3 start);

// Cells

/// -1 off the grid.
int GetNodeIndexInPoint(const MapComponent& self, Vec3 point);

/// The cells under a world box, on the grid or off it. An edge on a border between cells goes to the even cell.
CellRect GetOutRectFromBounds(const MapComponent& self, const Bounds& box);
/// The same, cut to the grid.
CellRect GetRectFromBounds(const MapComponent& self, const Bounds& box);
/// Those cells, column by column.
std::vector<int> GetNodesOutRegion(const MapComponent& self, const Bounds& box);

/// The cells around one, straight before diagonal, that are not yet `visited`: they are marked and added to `found`.
void VisitNeighbours(const MapComponent& self, int node, std::vector<bool>& visited, std::vector<int>& found);

// Footprints. They may overlap each other and cover any cell.

void ReplaceGrids(MapComponent& self, const Bounds& box, int64_t unitId);
void RemoveGrids(MapComponent& self, int64_t unitId);

/// Boxes that only touch overlap; height is ignored.
bool BoundsXZIntersects(const Bounds& a, const Bounds& b);

/// These append the units that overlap, each once and ascending, and say whether there were any.
bool XZIntersects(const MapComponent& self, int64_t unitId, std::vector<int64_t>& others);
bool XZIntersects(const MapComponent& self, const Bounds& box, std::vector<int64_t>& units);

/// Both are false unless both units have a footprint.
bool XZIntersects(const MapComponent& self, int64_t unitId1, int64_t unitId2);
bool IsIntersectsOrAdjacent(const MapComponent& self, int64_t unitId1, int64_t unitId2);

/// The unit has no footprint, or some of it lies off the walkable area.
bool IsOutside(const MapComponent& self, int64_t unitId);

/// The box's centre is on the grid, and all its cells there are walkable.
bool IsValidRegion(const MapComponent& self, const Bounds& box);

/// Sets `box` to the world box of the unit's cells. When it has none the result is false, and `box` is its registered
/// box, or zeros without a footprint.
bool GetGridBounds(const MapComponent& self, int64_t unitId, Bounds& box);

}  // namespace MapComponentSystem

void RegisterMap(TypeList& types);

}  // namespace Kivo
