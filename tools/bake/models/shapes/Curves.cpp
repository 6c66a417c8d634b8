/*
 * Supplies the plane geometry behind shapes and decals: outlines made of points with normals,
 * measures on polygons and lines, and Bezier curves. The segment counts come from a tolerance, the
 * largest gap allowed between a curve and its chords. Outline normals point to the right of the
 * direction of travel, which is outwards when the outline runs counterclockwise.
 */
#include "bake/models/shapes/Curves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace Bake::Curves {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int kFewestSegments = 4;
constexpr float kSamePoint = 1e-5f;

vec2 RightOf(vec2 direction) {
    return glm::normalize(vec2(direction.y, -direction.x));
}

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

int AtLeastOne(float count) {
    return std::max(1, static_cast<int>(std::ceil(count)));
}

// Replaces a corner with a quadratic Bezier curve that has the corner as its middle control.
// Neighbouring corners must differ, since the cut divides by their distance.
void AppendCorner(Curve& curve, vec2 before, vec2 corner, vec2 after, float round, float tolerance) {
    const auto cutTowards = [&](vec2 other) {
        // A cut takes at most half an edge, so the cuts from its two ends cannot overlap: on an
        // edge of length 1, a `round` of 0.8 cuts 0.5.
        return glm::mix(corner, other, std::min(round / glm::distance(corner, other), 0.5f));
    };
    const vec2 start = cutTowards(before);
    const vec2 end = cutTowards(after);
    const vec2 in = glm::normalize(corner - before);
    const vec2 out = glm::normalize(after - corner);

    const float bulge = std::abs(Cross(corner - start, end - start)) / std::max(glm::distance(start, end), kSamePoint);
    // The curve rises half the bulge above its chord, and n segments divide that gap by n squared.
    // A bulge of 0.07 at a tolerance of 0.01 gives the root of 3.5, so 2 segments.
    const int segments = AtLeastOne(std::sqrt(bulge / (2 * tolerance)));
    for (int step = 0; step <= segments; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(segments);
        const vec2 position = glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t);
        // Without rounding, the steps all fall on the corner and a single point remains.
        if (curve.empty() || glm::distance(curve.back().position, position) > kSamePoint) {
            curve.push_back({position, RightOf(glm::mix(in, out, t))});
        }
    }
}

}  // namespace

int CircleSegments(float radius, float tolerance) {
    // A chord strays from its arc by radius * (1 - cos(halfAngle)). Radius 1 and tolerance 0.01
    // give a half angle of about 0.1415 and 23 segments. A tolerance beyond the radius is held at
    // a quarter turn, and the minimum count then applies.
    const float halfAngle = std::acos(std::max(1 - tolerance / radius, 0.0f));
    return std::max(kFewestSegments, AtLeastOne(glm::pi<float>() / halfAngle));
}

// Both ends are included, so there is one point more than there are segments.
Curve Arc(vec2 centre, float radius, float from, float to, int segments) {
    Curve arc;
    for (int step = 0; step <= segments; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(segments));
        const vec2 normal(std::cos(angle), std::sin(angle));
        arc.push_back({centre + radius * normal, normal});
    }
    return arc;
}

Curve Circle(int segments) {
    Curve circle = Arc(vec2(0), 1, glm::half_pi<float>(), glm::half_pi<float>() + glm::two_pi<float>(), segments);
    // The last point repeats the first after a full turn.
    circle.pop_back();
    return circle;
}

Curve Rounded(std::span<const vec2> corners, bool closed, float round, float tolerance) {
    const size_t count = corners.size();
    Curve curve;
    for (size_t index = 0; index < count; ++index) {
        const vec2 before = corners[(index + count - 1) % count];
        const vec2 corner = corners[index];
        const vec2 after = corners[(index + 1) % count];
        if (!closed && index == 0) {
            // The ends of an open line stay where they are and take the normal of their one edge.
            curve.push_back({corner, RightOf(after - corner)});
        } else if (!closed && index == count - 1) {
            curve.push_back({corner, RightOf(corner - before)});
        } else {
            AppendCorner(curve, before, corner, after, round, tolerance);
        }
    }
    // Cuts that meet in the middle of the closing edge would leave the same point at both ends of
    // the curve.
    if (closed && glm::distance(curve.front().position, curve.back().position) <= kSamePoint) {
        curve.pop_back();
    }
    return curve;
}

Curve Subdivided(const Curve& curve, float longest) {
    Curve result = {curve.front()};
    for (size_t index = 1; index < curve.size(); ++index) {
        const Point& from = curve[index - 1];
        const Point& to = curve[index];
        const int pieces = AtLeastOne(glm::distance(from.position, to.position) / longest);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            result.push_back(
                {glm::mix(from.position, to.position, t), glm::normalize(glm::mix(from.normal, to.normal, t))});
        }
    }
    return result;
}

std::vector<vec2> Positions(const Curve& curve) {
    std::vector<vec2> positions;
    for (const Point& point : curve) {
        positions.push_back(point.position);
    }
    return positions;
}

// Positive for a counterclockwise polygon, negative for a clockwise one.
float SignedArea(std::span<const vec2> polygon) {
    float area = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        area += Cross(polygon[index], polygon[(index + 1) % polygon.size()]) / 2;
    }
    return area;
}

vec2 Centroid(std::span<const vec2> polygon) {
    vec2 sum(0);
    for (size_t index = 0; index < polygon.size(); ++index) {
        const vec2 a = polygon[index];
        const vec2 b = polygon[(index + 1) % polygon.size()];
        sum += (a + b) * Cross(a, b);
    }
    // Both sums change sign with the winding, so either direction gives the same centre. The
    // polygon must enclose some area.
    return sum / (6 * SignedArea(polygon));
}

bool Contains(std::span<const vec2> polygon, vec2 point) {
    bool inside = false;
    vec2 a = polygon.back();
    for (const vec2& b : polygon) {
        // Counts the edges to the right of the point; an odd number means inside. Comparing with >
        // on both ends counts a shared corner once and skips level edges, which would divide by
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

float DistanceToLine(std::span<const vec2> line, vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t index = 1; index < line.size(); ++index) {
        const vec2 edge = line[index] - line[index - 1];
        const vec2 offset = point - line[index - 1];
        // The lower bound covers repeated points, whose edge has no length. Clamping `along` then
        // measures to the nearer end when the point lies past the edge.
        const float along = glm::dot(offset, edge) / std::max(glm::dot(edge, edge), kSamePoint * kSamePoint);
        const vec2 gap = offset - edge * glm::clamp(along, 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

vec3 Bezier(std::span<const vec3> controls, float t) {
    if (controls.size() == 1) {
        return controls.front();
    }
    // Blends the curves of the first and the last n - 1 controls, down to single points. The calls
    // double with each further control.
    return glm::mix(Bezier(controls.first(controls.size() - 1), t), Bezier(controls.subspan(1), t), t);
}

vec3 BezierDirection(std::span<const vec3> controls, float t) {
    // The two points blended in the last step of Bezier lie along the tangent. This needs at least
    // two controls, and the two points must differ.
    return glm::normalize(Bezier(controls.subspan(1), t) - Bezier(controls.first(controls.size() - 1), t));
}

int BezierSegments(std::span<const vec3> controls, float tolerance) {
    float sharpest = 0;
    for (size_t index = 2; index < controls.size(); ++index) {
        sharpest = std::max(sharpest, glm::length(controls[index] - 2.0f * controls[index - 1] + controls[index - 2]));
    }
    const auto degree = static_cast<float>(controls.size() - 1);
    // The second differences bound how fast the curve bends. Controls (0,0), (1,1), (2,0) have one
    // of length 2, so a tolerance of 0.01 gives the root of 50, rounded up to 8. Two controls make
    // a straight line and 1 segment.
    return AtLeastOne(std::sqrt(degree * (degree - 1) * sharpest / (8 * tolerance)));
}

}  // namespace Bake::Curves
