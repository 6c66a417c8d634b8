/*
 * Moves a shape into the model: its points go out through the placement and distance queries come
 * back through the inverse, with tolerance and distance rescaled between the two spaces.
 */
#include "bake/models/recipes/Solid.h"

#include <algorithm>

#include <glm/gtx/component_wise.hpp>

namespace Bake {

using glm::vec3;
using glm::vec4;

PlacedShape::PlacedShape(ShapePtr shape, const glm::mat4& placement)
    : shape_(std::move(shape)),
      placement_(placement),
      inverse_(glm::inverse(placement)),
      scale_(glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])) {}

Grid PlacedShape::Tessellate(float tolerance) const {
    const glm::mat3 normalMatrix = glm::transpose(glm::mat3(inverse_));
    // The placement enlarges errors too: at a scale of 2, a tolerance of 0.01 asks the shape for
    // 0.005.
    Grid grid = shape_->Tessellate(tolerance / glm::compMax(scale_));
    for (auto& row : grid.rows) {
        for (SurfacePoint& point : row) {
            point.position = placement_ * vec4(point.position, 1);
            point.normal = glm::normalize(normalMatrix * point.normal);
        }
    }
    return grid;
}

float PlacedShape::Distance(vec3 point) const {
    constexpr float kNearlyEven = 1.3f;
    constexpr float kStep = 0.002f;

    const auto measure = [&](vec3 at) { return shape_->Distance(inverse_ * vec4(at, 1)); };
    const float distance = measure(point);
    const float least = glm::compMin(scale_);
    const float most = glm::compMax(scale_);
    if (most < kNearlyEven * least) {
        return distance * least;
    }

    // A squeezed shape is measured in the direction in which its distance grows.
    const vec3 growth = vec3(measure(point + vec3(kStep, 0, 0)), measure(point + vec3(0, kStep, 0)),
                             measure(point + vec3(0, 0, kStep)));
    // The slope is the local distance gained per unit of model space: at a scale of 2 it is 0.5,
    // so a local distance of 1 becomes 2. The clamp prevents a division by zero where the slope
    // vanishes.
    return distance / std::clamp(glm::length(growth - distance) / kStep, 1 / most, 1 / least);
}

}  // namespace Bake
