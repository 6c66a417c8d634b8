/*
 * Builds a round tube of varying thickness along a Bezier curve and estimates the distance to it.
 * The constructor samples the curve into a coarse spine of centres and radii, which serves
 * distances alone. Tessellation returns to the curve itself, carrying a side direction from step
 * to step and placing rings around it, with a dome at either end. Both draw the thickness from one
 * spline through the radii, so the surface and the distances agree on it.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

#include "bake/models/shapes/Curves.h"
#include "bake/models/shapes/Shape.h"

namespace Bake {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kQuarterTurn = glm::half_pi<float>();
constexpr int kSpineSegments = 10;

class Tube final : public Shape {
public:
    // Neither list may be empty. The spine is filled in the body, once both lists have been moved
    // into their fields.
    Tube(std::vector<vec3> controls, std::vector<float> radii)
        : controls_(std::move(controls)), radii_(std::move(radii)) {
        for (int step = 0; step <= kSpineSegments; ++step) {
            const float t = static_cast<float>(step) / kSpineSegments;
            spine_.emplace_back(Curves::Bezier(controls_, t), RadiusAt(t));
        }
    }

    Grid Tessellate(float tolerance) const override {
        // The widest radius decides for the whole tube, because rows must have equally many
        // points.
        const Curves::Curve section = Curves::Circle(Curves::CircleSegments(std::ranges::max(radii_), tolerance));
        const int segments = SegmentsAlong(tolerance);

        Grid grid;
        const vec3 first = Curves::BezierDirection(controls_, 0);
        // Any direction not nearly parallel to the start will do; a parallel one would vanish when
        // its forward part is removed.
        vec3 side = std::abs(first.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 0, 1);
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(segments);
            const vec3 centre = Curves::Bezier(controls_, t);
            const vec3 forward = Curves::BezierDirection(controls_, t);

            // Carrying the side direction along keeps the tube from twisting.
            side = glm::normalize(side - forward * glm::dot(side, forward));
            for (const auto& [offset, slope] : RowsAt(t, tolerance)) {
                auto& row = grid.rows.emplace_back();
                for (const Curves::Point& around : section) {
                    // A ring's offset and slope each hold an outward and a forward part, so the
                    // same sum serves straight walls and domes.
                    const vec3 outwards = side * around.normal.x + glm::cross(forward, side) * around.normal.y;
                    row.push_back(
                        {centre + outwards * offset.x + forward * offset.y, outwards * slope.x + forward * slope.y, t});
                }
            }
        }
        return grid;
    }

    float Distance(vec3 point) const override {
        float nearest = std::numeric_limits<float>::max();
        for (size_t index = 1; index < spine_.size(); ++index) {
            const vec3 start(spine_[index - 1]);
            const vec3 edge = vec3(spine_[index]) - start;
            const float along = glm::clamp(glm::dot(point - start, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            // The radius is mixed along with the centre: midway between radii 1 and 3 the ball has
            // radius 2.
            const glm::vec4 ball = glm::mix(spine_[index - 1], spine_[index], along);
            nearest = std::min(nearest, glm::distance(point, vec3(ball)) - ball.w);
        }
        return nearest;
    }

private:
    int SegmentsAlong(float tolerance) const {
        // Treats the radii as a curve along x, so the same chord estimate covers changes in
        // thickness. The last term below gives each pair of neighbouring radii at least one
        // segment on average.
        std::vector<vec3> swelling;
        for (const float radius : radii_) {
            swelling.emplace_back(radius, 0, 0);
        }
        return std::max({Curves::BezierSegments(controls_, tolerance), Curves::BezierSegments(swelling, tolerance / 2),
                         static_cast<int>(radii_.size()) - 1});
    }

    /// The rings around the centre line at `t`, as (radius, distance forwards): one, or a dome at either end.
    Curves::Curve RowsAt(float t, float tolerance) const {
        constexpr float kStep = 0.02f;
        const float before = std::max(t - kStep, 0.0f);
        const float after = std::min(t + kStep, 1.0f);
        const float length = glm::distance(Curves::Bezier(controls_, before), Curves::Bezier(controls_, after));
        // How far the wall's normal leans forwards: positive where the tube narrows. A radius
        // falling by 0.1 over a length of 0.1 leans 45 degrees. At the ends the clamped steps look
        // to one side only.
        const float taper = std::atan2(RadiusAt(before) - RadiusAt(after), length);

        const float radius = RadiusAt(t);
        const int dome = (Curves::CircleSegments(radius, tolerance) + 2) / 4;
        // Exact comparison works because the first and last steps divide to exactly 0 and 1. If
        // the tube widens from here, the dome stops early, where its normal matches the wall's;
        // otherwise it stops at its full radius. The far end mirrors this.
        if (t == 0) {
            return Curves::Arc(vec2(0), radius, -kQuarterTurn, std::min(taper, 0.0f), dome);
        }
        if (t == 1) {
            return Curves::Arc(vec2(0), radius, std::max(taper, 0.0f), kQuarterTurn, dome);
        }
        return {{vec2(radius, 0), vec2(std::cos(taper), std::sin(taper))}};
    }

    float RadiusAt(float t) const {
        const int last = static_cast<int>(radii_.size()) - 1;
        if (last == 0) {
            return radii_.front();
        }
        const float position = t * static_cast<float>(last);
        // At `t` 1 this stays in the last span, with a fraction of 1. With four radii, 0.5 gives
        // position 1.5: span 1, halfway.
        const int index = std::min(static_cast<int>(position), last - 1);
        const float from = radii_[index];
        const float to = radii_[index + 1];
        // Beyond either end the radii continue in a straight line, so two radii alone give an even
        // taper.
        const float before = index > 0 ? radii_[index - 1] : 2 * from - to;
        const float after = index + 1 < last ? radii_[index + 2] : 2 * to - from;
        return glm::catmullRom(vec2(before), vec2(from), vec2(to), vec2(after), position - static_cast<float>(index)).x;
    }

    std::vector<vec3> controls_;
    std::vector<float> radii_;
    std::vector<glm::vec4> spine_;  ///< Centres and radii.
};

}  // namespace

ShapePtr Shapes::Tube(std::vector<vec3> controls, std::vector<float> radii) {
    return std::make_shared<Bake::Tube>(std::move(controls), std::move(radii));
}

}  // namespace Bake
