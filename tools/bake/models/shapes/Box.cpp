/*
 * Builds a rounded box from a smaller core box and a radius around it. Tessellation stacks rows
 * from the bottom face centre to the top one, each running round the four upright edges, while the
 * distance is measured to the core and reduced by the radius.
 */
#include <algorithm>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/component_wise.hpp>

#include "bake/models/shapes/Curves.h"
#include "bake/models/shapes/Shape.h"

namespace Bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kQuarterTurn = glm::half_pi<float>();

/// A ball of radius `round` whose eight octants are pulled apart.
class Box final : public Shape {
public:
    // The radius is capped at the smallest half size, which keeps the core from turning negative.
    // `core_` reads `round_`, so `round_` must stay declared first.
    Box(vec3 halfSizes, float round) : round_(std::min(round, glm::compMin(halfSizes))), core_(halfSizes - round_) {}

    Grid Tessellate(float tolerance) const override {
        // Segments per quarter turn, rounded to the nearest: a circle of 10 gives 3.
        const int segments = std::max(1, (Curves::CircleSegments(round_, tolerance) + 2) / 4);
        Curves::Curve around;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const vec2 corner(quarter == 0 || quarter == 3 ? core_.x : -core_.x, quarter < 2 ? core_.z : -core_.z);
            const float start = kQuarterTurn * static_cast<float>(quarter);
            // With a radius of 0 the points stay on the core's corner while their normals turn.
            // The radius is added later, scaled by the slope of each row.
            std::ranges::copy(Curves::Arc(corner, 0, start, start + kQuarterTurn, segments), back_inserter(around));
        }

        Grid grid;
        const auto addFaceCentre = [&](float side) {
            grid.rows.emplace_back(around.size(),
                                   SurfacePoint{vec3(0, side * (core_.y + round_), 0), vec3(0, side, 0)});
        };
        const auto addEdges = [&](float y, float from) {
            for (const auto& [level, slope] : Curves::Arc(vec2(0, y), 0, from, from + kQuarterTurn, segments)) {
                auto& row = grid.rows.emplace_back();
                for (const auto& [corner, outwards] : around) {
                    const vec3 normal(slope.x * outwards.x, slope.y, slope.x * outwards.y);
                    row.push_back({vec3(corner.x, level.y, corner.y) + round_ * normal, normal});
                }
            }
        };
        addFaceCentre(-1);
        addEdges(-core_.y, -kQuarterTurn);
        addEdges(core_.y, 0);
        addFaceCentre(1);
        grid.BlendUpwards();
        return grid;
    }

    float Distance(vec3 point) const override {
        const vec3 beyond = glm::abs(point) - core_;
        // Outside the core the first term counts, inside it the second. For a core of 1 and a
        // radius of 0.2, x = 2 gives 1 + 0 - 0.2 = 0.8, and the centre gives 0 - 1 - 0.2 = -1.2.
        return glm::length(glm::max(beyond, 0.0f)) + std::min(glm::compMax(beyond), 0.0f) - round_;
    }

private:
    float round_;
    vec3 core_;
};

}  // namespace

ShapePtr Shapes::Box(vec3 halfSizes, float round) {
    return std::make_shared<Bake::Box>(halfSizes, round);
}

}  // namespace Bake
