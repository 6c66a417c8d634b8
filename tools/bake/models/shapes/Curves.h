#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

/// Flat curves from which the shapes are swept. A tolerance is the furthest a chord may stray from the true curve.
namespace Bake::Curves {

struct Point {
    glm::vec2 position;
    glm::vec2 normal;  ///< To the right of the direction of travel: outwards on a counter-clockwise curve.
};
using Curve = std::vector<Point>;

/// How many chords a whole circle needs.
int CircleSegments(float radius, float tolerance);

/// Counter-clockwise from one angle to the other, both ends included.
Curve Arc(glm::vec2 centre, float radius, float from, float to, int segments);

/// The unit circle, without repeating its first point.
Curve Circle(int segments);

/// The line through `corners`, each corner cut by a quadratic curve that starts `round` before it (at most half an
/// edge). An open line keeps its two ends.
Curve Rounded(std::span<const glm::vec2> corners, bool closed, float round, float tolerance);

/// Splits chords longer than `longest`, so that colour and shade have vertices to vary over.
Curve Subdivided(const Curve& curve, float longest);

std::vector<glm::vec2> Positions(const Curve& curve);

/// Positive for a counter-clockwise polygon.
float SignedArea(std::span<const glm::vec2> polygon);
glm::vec2 Centroid(std::span<const glm::vec2> polygon);
bool Contains(std::span<const glm::vec2> polygon, glm::vec2 point);
float DistanceToLine(std::span<const glm::vec2> line, glm::vec2 point);

/// A Bezier curve of any degree at `t` from 0 to 1.
glm::vec3 Bezier(std::span<const glm::vec3> controls, float t);
glm::vec3 BezierDirection(std::span<const glm::vec3> controls, float t);
int BezierSegments(std::span<const glm::vec3> controls, float tolerance);

}  // namespace Bake::Curves
