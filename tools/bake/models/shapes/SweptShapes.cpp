// The shapes that are a cross-section scaled along an axis: ball, ring, lathe and slab.

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/component_wise.hpp>

#include "bake/models/shapes/Curves.h"
#include "bake/models/shapes/Shape.h"

namespace Bake {
namespace {

using Curves::Curve;
using glm::vec2;
using glm::vec3;

constexpr float kPi = glm::pi<float>();
// Compared with the profile's radius, since rounding can leave a tip slightly off 0.
constexpr float kOnAxis = 1e-5f;

/// The tolerance of the curves that distances are measured to.
constexpr float kExact = 0.0005f;

/// Even a straight wall gets a row of vertices this often.
float LongestEdge(float tolerance) {
    // Grows with the root of the tolerance: 0.01 allows edges of 0.5, and a quarter of that
    // tolerance halves them.
    return 5 * std::sqrt(tolerance);
}

/// The profile's points are (scale of the section, y); the section lies in the x-z plane.
Grid Sweep(const Curve& section, const Curve& profile) {
    // One row for each profile point and one column for each section point. The grid wraps, so a
    // section must not repeat its first point.
    Grid grid;
    for (const auto& [level, slope] : profile) {
        auto& row = grid.rows.emplace_back();
        for (const auto& [point, outwards] : section) {
            // How fast the surface moves outwards as the section grows: 1 all round a unit circle,
            // where the profile's own normal results. The floor holds where an edge runs nearly
            // towards the centre: point (1, 0) with normal (0.1, 0.995) counts as 0.2, not 0.1, so
            // the normal keeps its vertical part.
            const float reach = std::max(glm::dot(point, outwards), 0.2f * glm::length(point));
            const vec3 normal(slope.x * outwards.x, slope.y * reach, slope.x * outwards.y);

            // A tip has one normal, or its outline would burst open.
            const vec3 axis(0, slope.y < 0 ? -1 : 1, 0);
            row.push_back({vec3(level.x * point.x, level.y, level.x * point.y),
                           level.x < kOnAxis ? axis : glm::normalize(normal)});
        }
    }
    return grid;
}

class Ball final : public Shape {
public:
    explicit Ball(vec3 radii) : radii_(radii) {}

    Grid Tessellate(float tolerance) const override {
        const int around = Curves::CircleSegments(std::max(radii_.x, radii_.z), tolerance);
        // Half a circle's segments, rounded up: 9 round the whole give 5 from pole to pole.
        const int upwards = std::max(3, (Curves::CircleSegments(glm::compMax(radii_), tolerance) + 1) / 2);
        Grid grid = Sweep(Curves::Circle(std::max(around, 5)), Curves::Arc(vec2(0), 1, -kPi / 2, kPi / 2, upwards));
        for (auto& row : grid.rows) {
            for (SurfacePoint& point : row) {
                point.position *= radii_;
                // Normals shrink where positions stretch. With radii (2, 1, 1), a normal of (0.71,
                // 0.71, 0) becomes (0.45, 0.89, 0), leaning away from the long axis.
                point.normal = glm::normalize(point.normal / radii_);
            }
        }
        grid.BlendUpwards();
        return grid;
    }

    float Distance(vec3 point) const override {
        const float scaled = glm::length(point / radii_);
        // The formula for the outside would divide 0 by 0 at the centre; this one gives minus the
        // smallest radius there.
        if (scaled <= 1) {
            return (scaled - 1) * glm::compMin(radii_);
        }
        // The scaled distance divided by its own steepness. With radii (2, 1, 1), the point (4, 0,
        // 0) has a scaled length of 2 and gives 2, which is exact on an axis.
        return scaled * (scaled - 1) / glm::length(point / (radii_ * radii_));
    }

private:
    vec3 radii_;
};

class Ring final : public Shape {
public:
    Ring(float radius, float tubeRadius) : radius_(radius), tubeRadius_(tubeRadius) {}

    Grid Tessellate(float tolerance) const override {
        const int across = std::max(5, Curves::CircleSegments(tubeRadius_, tolerance));
        // The circle is sized for the outer rim, where chords stray furthest. The tube's arc ends
        // where it began, because only columns wrap and the last row must close the tube itself.
        Grid grid = Sweep(Curves::Circle(Curves::CircleSegments(radius_ + tubeRadius_, tolerance)),
                          Curves::Arc(vec2(radius_, 0), tubeRadius_, 0, 2 * kPi, across));
        grid.BlendUpwards();
        return grid;
    }

    float Distance(vec3 point) const override {
        // Reduces the point to a plane through the axis. With radius 3 and tube 1, the point (0,
        // 0, 5) is 2 from the tube's centre line and 1 from its surface.
        return glm::length(vec2(glm::length(vec2(point.x, point.z)) - radius_, point.y)) - tubeRadius_;
    }

private:
    float radius_;
    float tubeRadius_;
};

class Lathe final : public Shape {
public:
    Lathe(std::vector<vec2> corners, float round, int sides, Teeth teeth)
        : profile_(std::move(corners)),
          round_(round),
          sides_(sides),
          teeth_(teeth),
          widest_(std::ranges::max(profile_, {}, [](vec2 corner) { return corner.x; }).x),
          wall_(Curves::Positions(Curves::Rounded(profile_, false, round_, kExact))),
          body_(wall_) {
        // An open profile is closed at a radius of -1, so points on the axis lie well inside the
        // polygon and not on its edge. A profile ending at its first point is closed already.
        if (profile_.front() != profile_.back()) {
            body_.emplace_back(-1, profile_.back().y);
            body_.emplace_back(-1, profile_.front().y);
        }
        // A profile that ends lower than it starts is a sheet, and `Distance` then skips the test
        // for the inside.
        isSheet_ = profile_.back().y < profile_.front().y;
    }

    Grid Tessellate(float tolerance) const override {
        const Curve curve = Curves::Rounded(profile_, false, round_, tolerance);
        Grid grid = Sweep(Section(tolerance), Curves::Subdivided(curve, LongestEdge(tolerance)));
        // Blended before the teeth are cut, so the tip and notch in one row keep the same colour.
        grid.BlendUpwards();
        if (teeth_.count > 0) {
            CutTeeth(grid);
        }
        return grid;
    }

    float Distance(vec3 point) const override {
        const vec2 flat(RadiusOf(vec2(point.x, point.z)), point.y);
        const float distance = Curves::DistanceToLine(wall_, flat);
        // The wall knows nothing of the teeth, so near the rim no point counts as inside. Height
        // 0.1 at level 1 covers y from 0.8 to 1.2; a height of 0 covers nothing.
        const bool amongTeeth = std::abs(point.y - teeth_.level) < 2 * teeth_.height;
        return !isSheet_ && !amongTeeth && Curves::Contains(body_, flat) ? -distance : distance;
    }

private:
    Curve Section(float tolerance) const {
        if (sides_ > 0) {
            std::vector<vec2> corners;
            for (int side = 0; side < sides_; ++side) {
                // The half step puts the middle of a face, not a corner, at +z. With four sides
                // the first corner is at 135 degrees, and dividing by the cosine of 45 moves it to
                // (-1, 1), leaving the faces at distance 1. It takes at least three sides.
                const float angle = kPi / 2 + (static_cast<float>(side) + 0.5f) * SideAngle();
                corners.push_back(vec2(std::cos(angle), std::sin(angle)) / std::cos(SideAngle() / 2));
            }
            // The section is scaled up by the profile's radius, so both lengths are divided by the
            // widest one: a round of 0.2 on a lathe of radius 2 is 0.1 here.
            return Curves::Rounded(corners, true, round_ / widest_, tolerance / widest_);
        }

        // Every tooth needs a column at its tip and one in its notch.
        const int multiple = std::max(1, 2 * teeth_.count);
        const int segments = std::max(5, Curves::CircleSegments(widest_, tolerance));
        // Rounds up to a whole multiple: 14 segments with five teeth become 20.
        return Curves::Circle((segments + multiple - 1) / multiple * multiple);
    }

    void CutTeeth(Grid& grid) const {
        for (auto& row : grid.rows) {
            for (size_t column = 0; column < row.size(); ++column) {
                const float phase = static_cast<float>(column * teeth_.count) / static_cast<float>(row.size());
                // Runs from 1 at a tooth's tip to -1 in its notch. With 20 columns and five teeth,
                // columns 0, 1 and 2 give 1, 0 and -1.
                const float zigzag = 4 * std::abs(glm::fract(phase) - 0.5f) - 1;
                float& y = row[column].position.y;
                // The shift fades to nothing four heights from the rim: with height 0.1, a point
                // 0.2 below it moves half as far. It changes by at most a quarter of the gap
                // between two rows, so they cannot cross.
                y += teeth_.height * zigzag * std::max(0.0f, 1 - std::abs(y - teeth_.level) / (4 * teeth_.height));
            }
        }
    }

    float SideAngle() const { return 2 * kPi / static_cast<float>(sides_); }

    float RadiusOf(vec2 point) const {
        if (sides_ == 0) {
            return glm::length(point);
        }
        const float angle = std::atan2(point.x, point.y);
        // Turns the point to the nearest face and measures along that face's normal. With four
        // sides, (1, 1) is 45 degrees off and 1.41 long, which gives 1, the radius to the face.
        return glm::length(point) * std::cos(angle - SideAngle() * std::round(angle / SideAngle()));
    }

    // The constructor's initialisers read earlier fields, so this order matters: `widest_` and
    // `wall_` need the profile, `wall_` also the rounding, and `body_` copies `wall_`.
    std::vector<vec2> profile_;
    float round_;
    int sides_;
    Teeth teeth_;
    float widest_;
    std::vector<vec2> wall_;
    std::vector<vec2> body_;  ///< The wall, closed beyond the axis.
    bool isSheet_ = false;    ///< A bowl, which encloses nothing.
};

class Slab final : public Shape {
public:
    Slab(std::vector<vec2> corners, float round, float thick, float puff)
        : outline_(std::move(corners)), round_(round), thick_(thick), puff_(puff), centre_(Curves::Centroid(outline_)) {
        // Must come before the area's root is taken below, and makes the outline's normals point
        // outwards.
        if (Curves::SignedArea(outline_) < 0) {
            std::ranges::reverse(outline_);
        }
        for (vec2& corner : outline_) {
            // `Sweep` scales towards the origin, so the centre has to lie there; `Tessellate` adds
            // it back.
            corner -= centre_;
        }
        edge_ = Curves::Positions(Curves::Rounded(outline_, true, round_, kExact));
        // Repeats the first point so that the distance to this open line includes the last edge.
        edge_.push_back(edge_.front());
        radius_ = std::sqrt(Curves::SignedArea(edge_) / kPi);
    }

    Grid Tessellate(float tolerance) const override {
        Grid grid = Sweep(Curves::Rounded(outline_, true, round_, tolerance), Profile(tolerance));
        for (auto& row : grid.rows) {
            for (auto& [position, normal, blend] : row) {
                // `Sweep` builds along y; swapping y and z turns that height into depth. The blend
                // comes afterwards, so it follows the outline's own height.
                position = vec3(position.x + centre_.x, position.z + centre_.y, position.y);
                normal = vec3(normal.x, normal.z, normal.y);
            }
        }
        grid.BlendUpwards();
        return grid;
    }

    float Distance(vec3 point) const override {
        const vec2 flat = vec2(point) - centre_;
        const float toEdge = Curves::DistanceToLine(edge_, flat);
        if (!Curves::Contains(edge_, flat)) {
            return glm::length(vec2(toEdge, std::max(std::abs(point.z) - thick_ / 2, 0.0f)));
        }
        // From 0 at the centre to 1 at the edge. Halfway out, the face still has three quarters of
        // its puff.
        const float outwards = glm::length(flat) / (glm::length(flat) + toEdge);
        // Inside, both terms are negative and the larger belongs to the nearer surface, edge or
        // face.
        return std::max(-toEdge, std::abs(point.z) - thick_ / 2 - puff_ * (1 - outwards * outwards));
    }

private:
    /// From the centre of the back face over the rim to the centre of the front face, as (scale of the outline, z).
    Curve Profile(float tolerance) const {
        const Curve front = thick_ > 0 ? BevelledFace(tolerance) : PillowFace(tolerance);
        Curve profile;
        for (auto point = front.rbegin(); point != front.rend(); ++point) {
            // A rim point at depth 0 would appear twice, so only the front half keeps it. With a
            // straight wall the rim rows differ in depth and both stay.
            if (point->position.y > 0) {
                profile.push_back({point->position * vec2(1, -1), point->normal * vec2(1, -1)});
            }
        }
        profile.insert(profile.end(), front.begin(), front.end());
        return profile;
    }

    Curve PillowFace(float tolerance) const {
        const int segments = std::max(2, (Curves::CircleSegments(std::max(puff_, radius_ / 2), tolerance) + 2) / 4);
        Curve face = Curves::Arc(vec2(0), 1, 0, kPi / 2, segments);
        for (auto& [position, normal] : face) {
            position.y *= puff_;
            // Flattening the quarter circle to height `puff_` tilts its normals the other way;
            // `Sweep` restores their length.
            normal.x *= puff_;
        }
        return face;
    }

    Curve BevelledFace(float tolerance) const {
        // Capped at half the radius so that `flat` below stays above 0, and at half the thickness
        // so that the two bevels do not overlap.
        const float bevel = std::min({round_, thick_ / 2, radius_ / 2});
        const int segments = std::max(1, (Curves::CircleSegments(bevel, tolerance) + 1) / 4);
        Curve face = Curves::Arc(vec2(radius_ - bevel, thick_ / 2 - bevel), bevel, 0, kPi / 2, segments);

        const float flat = radius_ - bevel;
        // A chord over one of n equal steps strays from the dome by its puff divided by 4n². A
        // puff of 0.05 at tolerance 0.0025 needs 2.24 steps, so 3 are used.
        const int rings = 1 + static_cast<int>(std::sqrt(puff_ / (4 * tolerance)));
        // The bevel's arc already ends at the full `flat`, so the rings start one step in and end
        // at the centre.
        for (int ring = rings - 1; ring >= 0; --ring) {
            const float outwards = static_cast<float>(ring) / static_cast<float>(rings);
            face.push_back({vec2(flat * outwards, thick_ / 2 + puff_ * (1 - outwards * outwards)),
                            vec2(2 * puff_ * outwards / flat, 1)});
        }
        for (auto& [position, normal] : face) {
            // Turns lengths on the equal-area disc into scales of the outline: 1.8 at radius 2
            // becomes 0.9. Normals are scaled inversely.
            position.x /= radius_;
            normal.x *= radius_;
        }
        return face;
    }

    std::vector<vec2> outline_;  ///< Counter-clockwise around the centre.
    float round_;
    float thick_;
    float puff_;
    vec2 centre_;
    std::vector<vec2> edge_;
    float radius_ = 0;  ///< Of a disc with the same area.
};

}  // namespace

ShapePtr Shapes::Ball(vec3 radii) {
    return std::make_shared<Bake::Ball>(radii);
}

ShapePtr Shapes::Ring(float radius, float tubeRadius) {
    return std::make_shared<Bake::Ring>(radius, tubeRadius);
}

// The profile must not be empty: the constructor reads its first, last and widest points.
ShapePtr Shapes::Lathe(std::vector<vec2> profile, float round, int sides, Teeth teeth) {
    return std::make_shared<Bake::Lathe>(std::move(profile), round, sides, teeth);
}

// The outline may run either way round but must enclose an area, since the faces are divided by
// the radius derived from it.
ShapePtr Shapes::Slab(std::vector<vec2> outline, float round, float thick, float puff) {
    return std::make_shared<Bake::Slab>(std::move(outline), round, thick, puff);
}

}  // namespace Bake
