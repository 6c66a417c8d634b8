// The level shapes from which the ground is made.

#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

#include "bake/models/shapes/Curves.h"
#include "bake/models/shapes/Shape.h"

namespace Bake {
namespace {

using glm::vec2;
using glm::vec3;

const vec3 kUp(0, 1, 0);

/// Has no inside and casts no shade: the mesher already knows about the ground.
class LevelShape : public Shape {
public:
    // The largest float makes a level shape lose every minimum taken over distances, and it can
    // never read as inside.
    float Distance(vec3 /*point*/) const final { return std::numeric_limits<float>::max(); }
};

class Lawn final : public LevelShape {
public:
    Lawn(vec2 halfSizes, float patch) : halfSizes_(halfSizes), patch_(patch) {}

    Grid Tessellate(float /*tolerance*/) const override {
        constexpr float kCellsPerPatch = 2.5f;
        // Rounded up separately each way: half sizes of 10 and 5 with patches of 4 give 12.5 and
        // 6.25, so 13 by 7 cells. Both half sizes must be above 0, or the mix below divides by no
        // cells.
        const glm::ivec2 cells(glm::ceil(2.0f * halfSizes_ / patch_ * kCellsPerPatch));
        Grid grid{.wraps = false};
        for (int z = 0; z <= cells.y; ++z) {
            auto& row = grid.rows.emplace_back();
            for (int x = 0; x <= cells.x; ++x) {
                const vec2 point = glm::mix(-halfSizes_, halfSizes_, vec2(x, z) / vec2(cells));
                // Dividing by the patch width stretches one cell of the noise over one patch.
                // Noise of 0 blends evenly, 0.25 gives 0.84, and beyond 0.5 either way a single
                // colour is left.
                const float blend = glm::smoothstep(-0.5f, 0.5f, glm::perlin(point / patch_));
                row.push_back({vec3(point.x, 0, point.y), kUp, blend});
            }
        }
        return grid;
    }

private:
    vec2 halfSizes_;
    float patch_;
};

class Strip final : public LevelShape {
public:
    Strip(std::vector<vec3> controls, float halfWidth) : controls_(std::move(controls)), halfWidth_(halfWidth) {}

    Grid Tessellate(float tolerance) const override {
        constexpr float kQuarterTurn = glm::half_pi<float>();
        constexpr int kFewestSegments = 3;  // Even a straight strip must be able to bend, as a decal.
        const int dome = Curves::CircleSegments(halfWidth_, tolerance) / 4 + 1;
        const int segments = std::max(kFewestSegments, Curves::BezierSegments(controls_, tolerance));

        Grid grid{.wraps = false};
        // The rear cap: rows widen from a single point behind the start to the full width at it,
        // all with `t` at 0.
        for (const Curves::Point& point : Curves::Arc(vec2(0), halfWidth_, -kQuarterTurn, 0, dome)) {
            AddRow(grid, 0, point.position);
        }
        // Leaves out both ends, because the arcs already supply the full-width rows at 0 and 1.
        for (int step = 1; step < segments; ++step) {
            AddRow(grid, static_cast<float>(step) / static_cast<float>(segments), vec2(halfWidth_, 0));
        }
        for (const Curves::Point& point : Curves::Arc(vec2(0), halfWidth_, 0, kQuarterTurn, dome)) {
            AddRow(grid, 1, point.position);
        }
        return grid;
    }

private:
    /// `offset` is (half the row's width, distance forwards from the centre line at `t`).
    void AddRow(Grid& grid, float t, vec2 offset) const {
        const vec3 forward = Curves::BezierDirection(controls_, t);
        const vec3 middle = Curves::Bezier(controls_, t) + forward * offset.y;
        // The cross product is level and shrinks as the curve tilts, so the strip keeps its width
        // only along a level curve.
        const vec3 side = glm::cross(forward, kUp) * offset.x;
        grid.rows.push_back({{middle - side, kUp, t}, {middle + side, kUp, t}});
    }

    std::vector<vec3> controls_;
    float halfWidth_;
};

}  // namespace

ShapePtr Shapes::Lawn(vec2 halfSizes, float patch) {
    // Qualified because plain `Lawn` would find this function before the class.
    return std::make_shared<Bake::Lawn>(halfSizes, patch);
}

ShapePtr Shapes::Strip(std::vector<vec3> controls, float halfWidth) {
    return std::make_shared<Bake::Strip>(std::move(controls), halfWidth);
}

}  // namespace Bake
