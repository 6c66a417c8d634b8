#pragma once

#include <span>
#include <vector>

#include "combat/core/Vocabulary.h"
#include "engine/tween/Tween.h"

namespace Fraymo::Combat {

/// Way points along quadratic Bezier curves.
struct BezierPath {
    /// Appends one curve for every three control points. A curve's end point is not among its way points.
    void CreateCurve(std::span<const Vec3> controlPoints);
    void DeletePath() { wayPoints.clear(); }

    std::vector<Vec3> wayPoints;
    int pointCount = 50;  ///< For all curves together.
};

namespace CurveTweenUtility {

Ref<Engine::Tween> TweenBezier(GameObject& object, std::span<const Vec3> controlPoints, float seconds,
                               Engine::PathFacing facing = Engine::PathFacing::Unchanged);

}  // namespace CurveTweenUtility
}  // namespace Fraymo::Combat
