#pragma once

#include <memory>

#include "engine/core/Layers.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathFinder.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The scene's grid for path finding, centred on its object and aligned with the world's axes.
/// It is scanned from the colliders when it is first asked for, and then stays as it is.
class NavigationGrid final : public Component {
public:
    /// The grid of the scene; empty when there is none.
    static Handle<NavigationGrid> Active();

    void Describe(Fields& fields) override;

    const GridGraph& Graph() { return Scanned().graph; }

    /// See `PathFinder::Find`.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) { return Scanned().finder.Find(from, to); }

    int width = 1;
    int depth = 1;
    float nodeSize = 1;
    LayerMask ground = Layer::Ground;                          ///< A walkable cell has this under its centre...
    LayerMask obstacles = {Layer::Obstacles, Layer::AirWall};  ///< ...and none of this within `clearance` of it.
    float clearance = 0;

private:
    struct Scan {
        explicit Scan(GridGraph scanned) : graph(std::move(scanned)), finder(graph) {}

        GridGraph graph;
        PathFinder finder;
    };

    void OnEnable() override;
    void OnDisable() override;

    Scan& Scanned();
    GridGraph::Node Survey(Vec3 center) const;

    Transient<std::unique_ptr<Scan>> scan_;
};

}  // namespace Engine
