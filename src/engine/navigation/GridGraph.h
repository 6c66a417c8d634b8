#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A column (x) and a row (y) of a grid.
using Cell = Vec2i;

/// The steps to a cell's neighbours: the four straight ones, then the diagonals.
inline constexpr std::array<Cell, 8> kNeighbourSteps = {
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

/// Square cells laid over the ground, each walkable or not. It does not change once it is made.
///
/// In grid space x and z count cells, so that cell (x, z) covers [x, x + 1) by [z, z + 1); y is the height above
/// the grid's centre, in world units.
class GridGraph {
public:
    struct Node {
        bool walkable = false;
        float height = 0;  ///< World y of the ground.
    };

    struct Layout {
        Vec3 center;
        int width = 1;       ///< Cells along x.
        int depth = 1;       ///< Cells along z.
        float nodeSize = 1;  ///< World units per cell edge.
    };

    /// `survey` is asked once about the world position of every cell's centre. Throws for an empty layout.
    GridGraph(const Layout& layout, const std::function<Node(Vec3)>& survey);

    int Width() const { return layout_.width; }
    int Depth() const { return layout_.depth; }
    float NodeSize() const { return layout_.nodeSize; }

    /// All cells, by `IndexOf`.
    const std::vector<Node>& Nodes() const { return nodes_; }

    int IndexOf(Cell cell) const { return cell.x + layout_.width * cell.y; }
    Cell CellOf(int index) const { return {index % layout_.width, index / layout_.width}; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Width() && cell.y < Depth(); }

    /// False outside the grid.
    bool IsWalkable(Cell cell) const { return Contains(cell) && nodes_[IndexOf(cell)].walkable; }

    Vec3 ToGrid(Vec3 world) const;
    Vec3 ToWorld(Vec3 grid) const;
    Bounds ToGrid(const Bounds& world) const;
    Bounds ToWorld(const Bounds& grid) const;

    /// The cell under a world point. It may lie outside the grid.
    Cell CellAt(Vec3 world) const;

    /// The world position of the ground in the middle of a cell of the grid.
    Vec3 CenterOf(Cell cell) const;

    /// The walkable cell nearest to a world point; with `reachableFrom`, the nearest that can be walked to from there.
    std::optional<Cell> NearestWalkable(Vec3 world, std::optional<Cell> reachableFrom = {}) const;

    /// Whether the straight way between two world points crosses walkable cells only.
    bool HasLineOfSight(Vec3 from, Vec3 to) const;

private:
    void LabelAreas();

    Layout layout_;
    Vec3 origin_;  ///< World position of the corner of cell (0, 0).
    std::vector<Node> nodes_;
    std::vector<int> areas_;  ///< Per cell: equal where one can walk between them, 0 where not walkable.
};

}  // namespace Engine
