/*
 * Searches a grid with A* and cuts the result down to the corners where a walker turns. Find picks
 * walkable start and goal cells and tries the straight line first; otherwise Search expands cells
 * through Reach, and AppendCorners thins out the cells it returns. visits_ and open_ are kept from
 * search to search, so one finder can do one search at a time.
 */
#include "engine/navigation/PathFinder.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kStraightCost = 100;
constexpr int kDiagonalCost = 141;

/// The cost of the way between two cells on open ground.
int OpenCost(Cell from, Cell to) {
    // A span of (5, 2) costs 2 * 141 + 3 * 100 = 582. No way over the grid is cheaper, which is
    // what lets Search stop when the goal comes to the top.
    const Cell span = glm::abs(to - from);
    const int diagonal = std::min(span.x, span.y);
    return diagonal * kDiagonalCost + (std::max(span.x, span.y) - diagonal) * kStraightCost;
}

bool CanStep(const GridGraph& grid, Cell from, Cell step) {
    // A diagonal step needs both cells beside it, so that nobody cuts the corner of an obstacle.
    // For a straight step one of the two is `from` itself.
    return grid.IsWalkable(from + step) && grid.IsWalkable(from + Cell(step.x, 0)) &&
           grid.IsWalkable(from + Cell(0, step.y));
}

/// Appends those of `points` at which someone walking from `from` has to turn, and the last one.
void AppendCorners(const GridGraph& grid, Vec3 from, const std::vector<Vec3>& points, std::vector<Vec3>& corners) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (!grid.HasLineOfSight(from, points[i + 1])) {
            from = points[i];
            corners.push_back(from);
        }
    }
    corners.push_back(points.back());
}

}  // namespace

PathFinder::PathFinder(const GridGraph& grid) : grid_(grid), visits_(grid_.Nodes().size()) {}

std::vector<Vec3> PathFinder::Find(Vec3 from, Vec3 to) {
    const std::optional<Cell> start = grid_.NearestWalkable(from);
    if (!start) {
        return {from};
    }

    std::vector<Vec3> corners;
    if (!grid_.IsWalkable(grid_.CellAt(from))) {
        from = grid_.CenterOf(*start);
        corners.push_back(from);
    }

    const Cell goal = grid_.NearestWalkable(to, start).value_or(*start);
    const Vec3 end = goal == grid_.CellAt(to) ? to : grid_.CenterOf(goal);
    if (grid_.HasLineOfSight(from, end)) {
        corners.push_back(end);
        return corners;
    }

    std::vector<Vec3> points = Search(*start, goal);
    points.push_back(end);
    AppendCorners(grid_, from, points, corners);
    return corners;
}

std::vector<Vec3> PathFinder::Search(Cell start, Cell goal) {
    // A new number makes earlier visits count as unreached, without clearing an entry for each
    // cell.
    ++search_;
    open_.clear();
    Reach(start, grid_.IndexOf(start), 0, goal);

    while (open_.front().index != grid_.IndexOf(goal)) {
        std::ranges::pop_heap(open_, std::greater());
        const Candidate best = open_.back();
        open_.pop_back();

        // A cell that was reached again more cheaply has left its older entry behind.
        const int cost = best.estimate - best.remaining;
        // Reached first at 282 and then at 241, a cell is in the heap twice; the entry for 241
        // comes out first, and the one for 282 is skipped here.
        if (cost > visits_[best.index].cost) {
            continue;
        }

        const Cell cell = grid_.CellOf(best.index);
        for (const Cell& step : kNeighbourSteps) {
            if (CanStep(grid_, cell, step)) {
                Reach(cell + step, best.index, cost + OpenCost(cell, cell + step), goal);
            }
        }
    }

    std::vector<Vec3> points{grid_.CenterOf(goal)};
    for (int index = grid_.IndexOf(goal); index != grid_.IndexOf(start);) {
        index = visits_[index].cameFrom;
        points.push_back(grid_.CenterOf(grid_.CellOf(index)));
    }
    std::ranges::reverse(points);
    return points;
}

void PathFinder::Reach(Cell cell, int cameFrom, int cost, Cell goal) {
    Visit& visit = visits_[grid_.IndexOf(cell)];
    if (visit.search == search_ && visit.cost <= cost) {
        return;
    }

    visit = {.search = search_, .cost = cost, .cameFrom = cameFrom};
    const int remaining = OpenCost(cell, goal);
    open_.push_back({.estimate = cost + remaining, .remaining = remaining, .index = grid_.IndexOf(cell)});
    // With equal estimates the cell with less remaining comes out first, so the search leans
    // towards the goal.
    std::ranges::push_heap(open_, std::greater());
}

}  // namespace Engine
