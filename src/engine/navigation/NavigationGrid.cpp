/*
 * Builds the walkable grid of a scene from its colliders. The first call for the graph or a path
 * runs the scan: `GridGraph` asks `Survey` about each cell, which casts rays straight down for
 * ground and obstacles. The result is kept with its path finder and serves all later calls.
 */
#include "engine/navigation/NavigationGrid.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

/// The scan looks this far above and below the grid's centre.
constexpr float kScanHeight = 100;

std::optional<RaycastHit> LookDownAt(Vec3 point, LayerMask layers) {
    return Physics::Raycast({.origin = point + kUp * kScanHeight, .direction = -kUp}, 2 * kScanHeight, layers);
}

}  // namespace

Handle<NavigationGrid> NavigationGrid::Active() {
    Handle<NavigationGrid> newest;
    // Each grid visited replaces the one before, so the last is returned.
    ActiveSet<NavigationGrid>::ForEach([&](NavigationGrid& grid) { newest = grid; });
    return newest;
}

void NavigationGrid::Describe(Fields& fields) {
    fields("width", width);
    fields("depth", depth);
    fields("nodeSize", nodeSize);
    fields("ground", ground);
    fields("obstacles", obstacles);
    fields("clearance", clearance);
    if (fields.IsReading() && (width < 1 || depth < 1 || nodeSize <= 0)) {
        fields.Fail("width, depth and nodeSize must be above 0");
    }
}

void NavigationGrid::OnEnable() {
    ActiveSet<NavigationGrid>::Add(*this);
}

void NavigationGrid::OnDisable() {
    ActiveSet<NavigationGrid>::Remove(*this);
}

NavigationGrid::Scan& NavigationGrid::Scanned() {
    // Later changes to the fields or the object's position do not reach a scan that exists.
    if (*scan_ == nullptr) {
        const GridGraph::Layout layout{Owner().Position(), width, depth, nodeSize};
        *scan_ = std::make_unique<Scan>(GridGraph(layout, [this](Vec3 center) { return Survey(center); }));
    }
    return **scan_;
}

GridGraph::Node NavigationGrid::Survey(Vec3 center) const {
    const std::optional<RaycastHit> floor = LookDownAt(center, ground);
    if (!floor) {
        // With no ground to measure, the height stays that of the grid's centre.
        return {.walkable = false, .height = center.y};
    }

    const auto isBlockedTowards = [&](Cell step) {
        // Eight points on a circle and the centre are tested, not the whole disc. Normalizing
        // keeps diagonals on the circle: with clearance 1, step (1, 1) moves about 0.71 along each
        // axis.
        return LookDownAt(center + Normalized(Vec3(step.x, 0, step.y)) * clearance, obstacles).has_value();
    };
    const bool blocked = isBlockedTowards({0, 0}) || std::ranges::any_of(kNeighbourSteps, isBlockedTowards);
    return {.walkable = !blocked, .height = floor->point.y};
}

}  // namespace Engine
