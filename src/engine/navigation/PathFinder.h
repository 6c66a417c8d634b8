#pragma once

#include <vector>

#include "engine/navigation/GridGraph.h"

namespace Engine {

/// Finds short ways over a grid. It keeps its working memory between searches and must not outlive the grid.
class PathFinder {
public:
    explicit PathFinder(const GridGraph& grid);

    /// The corners of the way from one world point to another, without the start; never empty.
    /// When the goal cannot be reached the way ends as near to it as one can get. From a start that is not walkable
    /// it first leads onto the nearest walkable cell.
    std::vector<Vec3> Find(Vec3 from, Vec3 to);

private:
    struct Visit {
        unsigned search = 0;  ///< The other fields belong to this search.
        int cost = 0;
        int cameFrom = 0;
    };

    struct Candidate {
        int estimate;
        int remaining;
        int index;

        auto operator<=>(const Candidate&) const = default;
    };

    /// The centres of the cells of a shortest way, `start` and `goal` included. The two must be connected.
    std::vector<Vec3> Search(Cell start, Cell goal);
    void Reach(Cell cell, int cameFrom, int cost, Cell goal);

    const GridGraph& grid_;
    std::vector<Visit> visits_;
    std::vector<Candidate> open_;  ///< A heap, lowest estimate on top.
    unsigned search_ = 0;
};

}  // namespace Engine
