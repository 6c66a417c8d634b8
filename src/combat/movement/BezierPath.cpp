/*
 * Samples quadratic curves into way points and hands them to a path tween.
 */
#include "combat/movement/BezierPath.h"

namespace Fraymo::Combat {
namespace {

constexpr size_t kPointsPerCurve = 3;
constexpr int kPathResolution = 10;

}  // namespace

void BezierPath::CreateCurve(std::span<const Vec3> controlPoints) {
    // One or two leftover points are ignored. Fewer than three give no curve, so the division by
    // `segments` below is not reached.
    const size_t segments = controlPoints.size() / kPointsPerCurve;
    for (size_t segment = 0; segment < segments; ++segment) {
        const std::span<const Vec3> p = controlPoints.subspan(segment * kPointsPerCurve);
        // Rounds down: of 50 points, three curves get 16 each, 48 in all.
        const int count = pointCount / static_cast<int>(segments);
        for (int i = 0; i < count; ++i) {
            // Stops one step short of 1, so that joined curves do not repeat the point they share.
            const float t = static_cast<float>(i) / static_cast<float>(count);
            wayPoints.push_back((1 - t) * (1 - t) * p[0] + 2 * t * (1 - t) * p[1] + t * t * p[2]);
        }
    }
}

Ref<Engine::Tween> CurveTweenUtility::TweenBezier(GameObject& object, std::span<const Vec3> controlPoints,
                                                  float seconds, Engine::PathFacing facing) {
    BezierPath path;
    path.CreateCurve(controlPoints);
    return Engine::Tweens::Path(object, std::move(path.wayPoints), seconds, kPathResolution, facing);
}

}  // namespace Fraymo::Combat
