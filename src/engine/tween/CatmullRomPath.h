#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A smooth curve through way points, travelled at constant speed.
class CatmullRomPath {
public:
    /// `resolution` is the number of straight pieces that stand for the curve between two way points.
    /// Throws without way points.
    CatmullRomPath(std::span<const Vec3> wayPoints, int resolution);

    /// The point `share` (0..1) of the length along the curve.
    Vec3 PointAt(float share) const;

    /// The direction of travel there; zero on a path without length.
    Vec3 DirectionAt(float share) const;

    float Length() const { return distances_.back(); }

private:
    /// The index of the point that ends the piece holding `distance`.
    size_t PieceAt(float distance) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;  ///< From the start to each of `points_`; strictly rising.
};

}  // namespace Engine
