/*
 * Spreads a grid's colour blend over its height, in one pass to find the range and another to
 * apply it.
 */
#include "bake/models/shapes/Shape.h"

#include <algorithm>
#include <limits>

namespace Bake {

void Grid::BlendUpwards() {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& row : rows) {
        for (const SurfacePoint& point : row) {
            lowest = std::min(lowest, point.position.y);
            highest = std::max(highest, point.position.y);
        }
    }
    for (auto& row : rows) {
        for (SurfacePoint& point : row) {
            // With heights from -1 to 3, a point at 0 gets 0.25. A flat grid gets 0 instead of
            // dividing by 0.
            point.blend = highest > lowest ? (point.position.y - lowest) / (highest - lowest) : 0;
        }
    }
}

}  // namespace Bake
