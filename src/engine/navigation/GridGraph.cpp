/*
 * Samples the ground into cells and answers questions about them. The constructor surveys every
 * cell once and then labels the connected areas, so that whether one cell can be reached from
 * another is a comparison of two numbers. The queries bring world points into grid space, where a
 * cell has edge 1, and work there. `NearestWalkable` searches in growing square rings, and
 * `HasLineOfSight` steps from border to border along the line.
 */
#include "engine/navigation/GridGraph.h"

#include <limits>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Keeps the cell of any point, however far away, within the range of an int.
constexpr float kFarthestCell = 1e6f;

/// A walk along a line through the cell borders of one axis. The line runs from progress 0 to 1.
struct BorderWalk {
    BorderWalk(float from, float to) : step(to > from ? 1 : -1) {
        // From 2.3 to 4.8 the first border is 3, a cell takes 0.4 of the way and `next` is 0.28.
        // Going down from exactly 3 it is 0, as that point belongs to cell 3 and leaves it at
        // once. Without movement both stay infinite, so this axis never comes first.
        if (to != from) {
            const float border = to > from ? std::floor(from) + 1 : std::floor(from);
            perCell = 1 / std::abs(to - from);
            next = std::abs(border - from) * perCell;
        }
    }

    int step;
    float perCell = kInfinity;
    float next = kInfinity;  ///< Progress at the next border.
};

}  // namespace

GridGraph::GridGraph(const Layout& layout, const std::function<Node(Vec3)>& survey) : layout_(layout) {
    // Written as a negation so that a `nodeSize` that is not a number fails too.
    if (layout_.width < 1 || layout_.depth < 1 || !(layout_.nodeSize > 0)) {
        throw std::invalid_argument("a navigation grid needs a positive width, depth and nodeSize");
    }

    origin_ = layout_.center - Vec3(layout_.width, 0, layout_.depth) * (layout_.nodeSize / 2);
    for (int index = 0; index < layout_.width * layout_.depth; ++index) {
        const Vec2 middle = Vec2(CellOf(index)) + 0.5f;
        nodes_.push_back(survey(ToWorld(Vec3(middle.x, 0, middle.y))));
    }
    LabelAreas();
}

void GridGraph::LabelAreas() {
    // No path cuts a corner, so the straight neighbours alone decide what is connected.
    const auto straightSteps = std::span(kNeighbourSteps).first<4>();

    areas_.assign(nodes_.size(), 0);
    std::vector<Cell> frontier;
    for (int seed = 0; seed < std::ssize(nodes_); ++seed) {
        const auto claim = [&](Cell cell) {
            // A cell is labelled before it is queued, so it enters the frontier only once. A seed
            // that is blocked or already labelled is refused, and its loop ends at once.
            if (IsWalkable(cell) && areas_[IndexOf(cell)] == 0) {
                areas_[IndexOf(cell)] = seed + 1;
                frontier.push_back(cell);
            }
        };

        claim(CellOf(seed));
        while (!frontier.empty()) {
            const Cell cell = frontier.back();
            frontier.pop_back();
            for (const Cell& step : straightSteps) {
                claim(cell + step);
            }
        }
    }
}

Vec3 GridGraph::ToGrid(Vec3 world) const {
    return (world - origin_) / Vec3(layout_.nodeSize, 1, layout_.nodeSize);
}

Vec3 GridGraph::ToWorld(Vec3 grid) const {
    return origin_ + grid * Vec3(layout_.nodeSize, 1, layout_.nodeSize);
}

Bounds GridGraph::ToGrid(const Bounds& world) const {
    // The scale is positive and nothing is turned, so the lower corner stays the lower one.
    return {ToGrid(world.min), ToGrid(world.max)};
}

Bounds GridGraph::ToWorld(const Bounds& grid) const {
    return {ToWorld(grid.min), ToWorld(grid.max)};
}

Cell GridGraph::CellAt(Vec3 world) const {
    const Vec3 grid = glm::floor(glm::clamp(ToGrid(world), -kFarthestCell, kFarthestCell));
    return {grid.x, grid.z};
}

Vec3 GridGraph::CenterOf(Cell cell) const {
    const Vec2 middle = Vec2(cell) + 0.5f;
    Vec3 center = ToWorld(Vec3(middle.x, 0, middle.y));
    center.y = nodes_.at(IndexOf(cell)).height;
    return center;
}

std::optional<Cell> GridGraph::NearestWalkable(Vec3 world, std::optional<Cell> reachableFrom) const {
    const Vec3 grid = ToGrid(world);
    const Cell middle = glm::clamp(CellAt(world), Cell(0), Cell(Width() - 1, Depth() - 1));
    // No walkable cell has label 0, so a start that is not walkable finds nothing.
    const int area = reachableFrom ? areas_.at(IndexOf(*reachableFrom)) : 0;

    std::optional<Cell> nearest;
    float nearestDistance = kInfinity;
    const auto consider = [&](Cell cell) {
        if (!IsWalkable(cell) || (reachableFrom && areas_[IndexOf(cell)] != area)) {
            return;
        }
        const float distance = glm::distance(Vec2(cell) + 0.5f, Vec2(grid.x, grid.z));
        if (distance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    };

    // Search ring by ring, until a ring is too far out to hold anything nearer.
    consider(middle);
    // From any cell of the grid, this many rings reach its farthest corner.
    for (int ring = 1; ring < std::max(Width(), Depth()); ++ring) {
        // Centres on a ring are at least `ring` - 0.5 cells away. With a find at 0.7, ring 1 may
        // still hold something nearer, but ring 2 starts at 1.5.
        if (static_cast<float>(ring) - 0.5f >= nearestDistance) {
            break;
        }
        // Each side starts at one corner and stops short of the next, so no corner is looked at
        // twice: ring 1 has 4 times 2 cells.
        for (int along = -ring; along < ring; ++along) {
            consider(middle + Cell(along, -ring));
            consider(middle + Cell(ring, along));
            consider(middle + Cell(-along, ring));
            consider(middle + Cell(-ring, -along));
        }
    }
    return nearest;
}

bool GridGraph::HasLineOfSight(Vec3 from, Vec3 to) const {
    Cell cell = CellAt(from);
    const Cell last = CellAt(to);
    BorderWalk columns(ToGrid(from).x, ToGrid(to).x);
    BorderWalk rows(ToGrid(from).z, ToGrid(to).z);

    while (IsWalkable(cell)) {
        if (cell == last) {
            return true;
        }
        // An axis that has arrived is not stepped again, so rounding cannot carry the walk past
        // `last`. Where the line meets a corner exactly the row goes first, and the cell beside
        // the corner must be walkable too.
        if (cell.y == last.y || (cell.x != last.x && columns.next < rows.next)) {
            cell.x += columns.step;
            columns.next += columns.perCell;
        } else {
            cell.y += rows.step;
            rows.next += rows.perCell;
        }
    }
    return false;
}

}  // namespace Engine
