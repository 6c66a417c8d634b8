/*
 * Flattens a Catmull-Rom spline into straight pieces once, in the constructor, and stores each
 * point beside its running distance from the start. Lookups turn a share of the length into a
 * distance, find the piece that holds it by binary search and interpolate inside that piece, so
 * equal steps of the share cover equal lengths.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtx/spline.hpp>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::span<const Vec3> wayPoints, int resolution) {
    if (wayPoints.empty() || resolution < 1) {
        throw std::invalid_argument("a path needs a way point and a resolution of at least 1");
    }

    points_.push_back(wayPoints.front());
    distances_.push_back(0);
    for (size_t i = 0; i + 1 < wayPoints.size(); ++i) {
        // The two ends get a mirrored neighbour, so that the curve leaves and arrives straight.
        const Vec3 from = wayPoints[i];
        const Vec3 to = wayPoints[i + 1];
        const Vec3 before = i > 0 ? wayPoints[i - 1] : 2.0f * from - to;
        const Vec3 after = i + 2 < wayPoints.size() ? wayPoints[i + 2] : 2.0f * to - from;

        for (int piece = 1; piece <= resolution; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(resolution);
            const Vec3 point = piece == resolution ? to : glm::catmullRom(before, from, to, after, t);
            const float distance = Length() + glm::distance(points_.back(), point);
            // A point that adds no length is skipped, so repeated way points leave no empty piece,
            // by whose length `PointAt` would divide.
            if (distance > Length()) {
                points_.push_back(point);
                distances_.push_back(distance);
            }
        }
    }
}

Vec3 CatmullRomPath::PointAt(float share) const {
    if (points_.size() == 1 || share >= 1) {
        return points_.back();
    }

    const float distance = std::max(share, 0.0f) * Length();
    const size_t end = PieceAt(distance);
    const float t = (distance - distances_[end - 1]) / (distances_[end] - distances_[end - 1]);
    return glm::mix(points_[end - 1], points_[end], t);
}

Vec3 CatmullRomPath::DirectionAt(float share) const {
    if (points_.size() == 1) {
        return {};
    }

    const size_t end = PieceAt(share * Length());
    return glm::normalize(points_[end] - points_[end - 1]);
}

size_t CatmullRomPath::PieceAt(float distance) const {
    // With distances 0, 2 and 5, a distance of 2 gives index 2, and 5 gives 3, clamped to 2.
    // Callers handle a single point first, as the clamp needs two.
    const auto end = static_cast<size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    return std::clamp<size_t>(end, 1, points_.size() - 1);
}

}  // namespace Engine
