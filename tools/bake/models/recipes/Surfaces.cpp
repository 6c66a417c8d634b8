/*
 * Turns solids and their decals into coloured triangles. A solid is tessellated, triangulated and
 * then passed through its paints in order, so a later paint covers an earlier one. A decal starts
 * as a flat grid whose points are marched onto the solid by its distance function and then lifted
 * along the surface normal. Both paths meet in Triangulate, which relies on the normals to wind
 * the triangles, so positions and normals must be final before it runs.
 */
#include "bake/models/recipes/Surfaces.h"

#include <algorithm>
#include <cmath>

#include "bake/models/shapes/Curves.h"

namespace Bake::Surfaces {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kNoArea = 1e-8f;
// Fourteen halvings narrow a crossing to 1/16384 of the line searched.
constexpr int kBisections = 14;

/// A decal floats this far above its solid, and each layer this much further.
constexpr float kDecalLift = 0.003f;
constexpr float kLayerLift = 0.004f;

// The model's left is +x, so the sign of the placement's origin picks the leg; an origin at
// exactly x = 0 counts as right.
Joint JointOf(const Solid& solid) {
    if (!solid.isLeg) {
        return Joint::Own;
    }
    return solid.shape.Origin().x > 0 ? Joint::LeftLeg : Joint::RightLeg;
}

/// Winds the triangle to agree with its normals, so that no shape needs to mind its direction or its mirror image.
void AddFacingOut(std::vector<Triangle>& triangles, Triangle triangle) {
    auto& [a, b, c] = triangle;
    const vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // Rows that collapse into a point, such as the centre of a spot or of a box face, yield
    // triangles without area. They have no direction to compare with the normals, so they are
    // dropped.
    if (glm::length(facing) < kNoArea) {
        return;
    }
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) {
        std::swap(a, b);
    }
    triangles.push_back(triangle);
}

// Joins neighbouring rows with two triangles per cell. The grid needs at least one row, and its
// rows must be equally long, because a column index is reused in the next row.
std::vector<Triangle> Triangulate(const Grid& grid, const Finish& finish, Joint joint) {
    const auto vertexAt = [&](size_t row, size_t column) {
        const SurfacePoint& point = grid.rows[row][column % grid.rows[row].size()];
        return Vertex{point.position, point.normal, finish.ColorAt(point.blend), 1, finish.gloss, finish.glow,
                      finish.outline, joint};
    };
    std::vector<Triangle> triangles;
    // A wrapping row of 5 points has 5 cells, the last of which returns to column 0 through the
    // modulo in vertexAt; an open row has 4.
    const size_t columns = grid.rows.front().size() - (grid.wraps ? 0 : 1);
    for (size_t row = 0; row + 1 < grid.rows.size(); ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const Vertex first = vertexAt(row, column);
            const Vertex opposite = vertexAt(row + 1, column + 1);
            AddFacingOut(triangles, {first, vertexAt(row, column + 1), opposite});
            AddFacingOut(triangles, {first, opposite, vertexAt(row + 1, column)});
        }
    }
    return triangles;
}

/// How far along the line from a point outside the shape to one inside it the surface lies, from 0 to 1.
float Crossing(const PlacedShape& shape, vec3 outside, vec3 inside) {
    float low = 0;
    float high = 1;
    for (int step = 0; step < kBisections; ++step) {
        const float middle = (low + high) / 2;
        (shape.Distance(glm::mix(outside, inside, middle)) < 0 ? high : low) = middle;
    }
    // The search keeps `low` on the outer side and `high` on the inner one, so the result lies on
    // the surface or just within it.
    return high;
}

// The outside vertex comes first whichever way the edge runs. Two triangles that share an edge
// therefore compute the same border point, and no crack opens between them. Gloss, glow and the
// rest are copied from the outside vertex.
Vertex OnBorder(const PlacedShape& region, const Vertex& outside, const Vertex& inside) {
    const float t = Crossing(region, outside.position, inside.position);
    Vertex border = outside;
    border.position = glm::mix(outside.position, inside.position, t);
    border.normal = glm::normalize(glm::mix(outside.normal, inside.normal, t));
    border.color = glm::mix(outside.color, inside.color, t);
    return border;
}

void AddFan(std::vector<Triangle>& triangles, const std::vector<Vertex>& polygon) {
    for (size_t corner = 2; corner < polygon.size(); ++corner) {
        AddFacingOut(triangles, {polygon[0], polygon[corner - 1], polygon[corner]});
    }
}

/// Splits the triangles that the region's border crosses.
std::vector<Triangle> PaintCrisply(const std::vector<Triangle>& triangles, const Paint& paint) {
    const auto isInside = [&](const Vertex& vertex) { return paint.region.Distance(vertex.position) < 0; };
    std::vector<Triangle> result;
    for (const Triangle& triangle : triangles) {
        // With corner A inside and B and C outside, the edges A-B and C-A gain border points P and
        // Q. The painted polygon is A, P, Q and the plain one P, B, C, Q, which gives one triangle
        // and two. An uncrossed triangle lands whole in one list, and the empty list adds nothing.
        std::vector<Vertex> painted;
        std::vector<Vertex> plain;
        for (size_t corner = 0; corner < triangle.size(); ++corner) {
            const Vertex& from = triangle[corner];
            const Vertex& to = triangle[(corner + 1) % triangle.size()];
            const bool startsInside = isInside(from);
            (startsInside ? painted : plain).push_back(from);
            if (startsInside != isInside(to)) {
                painted.push_back(startsInside ? OnBorder(paint.region, to, from) : OnBorder(paint.region, from, to));
                plain.push_back(painted.back());
            }
        }
        // The plain polygon already holds its own copies of the border points, so recolouring
        // these leaves two colours at the same place: that makes the edge crisp.
        for (Vertex& vertex : painted) {
            vertex.color = paint.color;
        }
        AddFan(result, painted);
        AddFan(result, plain);
    }
    return result;
}

// Blends colours at the existing vertices without splitting triangles. The paint is full at `soft`
// inside the border, half on it and gone at `soft` outside. `soft` must be above 0, as smoothstep
// needs two different edges.
std::vector<Triangle> PaintSoftly(std::vector<Triangle> triangles, const Paint& paint) {
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) {
            const float away = glm::smoothstep(-paint.soft, paint.soft, paint.region.Distance(vertex.position));
            vertex.color = glm::mix(paint.color, vertex.color, away);
        }
    }
    return triangles;
}

Grid FlatSpot(const Decal& decal, float tolerance) {
    // Eyes are what a player looks at, so they are rounder than the solids around them.
    const float radius = std::max(decal.radii.x, decal.radii.y);
    const int fewest = radius > 0.07f ? 16 : radius > 0.035f ? 10 : 6;
    const Curves::Curve circle = Curves::Circle(std::max(fewest, Curves::CircleSegments(radius, tolerance / 4)));
    // Inner rings let the drawing bend with the solid. A radius of 0.1 at a tolerance of 0.0004
    // gives 1 + 2 = 3 rings.
    const int rings = 1 + static_cast<int>(radius / (1.7f * std::sqrt(tolerance)));

    Grid grid;
    for (int ring = 0; ring <= rings; ++ring) {
        auto& row = grid.rows.emplace_back();
        for (const Curves::Point& around : circle) {
            vec2 point = around.position * decal.radii * static_cast<float>(ring) / static_cast<float>(rings);
            if (decal.lid) {
                // Points above the lid are pulled down onto its line instead of being removed,
                // which keeps the rows equally long.
                point.y = std::min(point.y, decal.lid->x + decal.lid->y * point.x);
            }
            row.push_back({.position = vec3(point, 0)});
        }
    }
    return grid;
}

Grid FlatStroke(const Decal& decal, float tolerance) {
    // A strip lies in the x-z plane.
    std::vector<vec3> controls;
    for (const vec3& point : decal.stroke) {
        controls.emplace_back(point.x, 0, point.y);
    }
    // Only positions matter in these flat grids, since OfDecal replaces the normals after
    // projection.
    Grid grid = Shapes::Strip(controls, decal.radii.x)->Tessellate(tolerance / 2);
    for (auto& row : grid.rows) {
        for (SurfacePoint& point : row) {
            point.position = vec3(point.position.x, point.position.z, 0);
        }
    }
    return grid;
}

/// A fan from the centre.
Grid FlatBadge(const Decal& decal) {
    // The first row repeats the centre once per corner, so that Triangulate can pair it with the
    // outline.
    const SurfacePoint centre{.position = vec3(Curves::Centroid(decal.badge), 0)};
    Grid grid{.rows = {std::vector(decal.badge.size(), centre), {}}};
    for (const vec2& corner : decal.badge) {
        grid.rows.back().push_back({.position = vec3(corner, 0)});
    }
    return grid;
}

// A badge takes precedence over a stroke, and a spot is what remains when both are empty.
Grid Flat(const Decal& decal, float tolerance) {
    if (!decal.badge.empty()) {
        return FlatBadge(decal);
    }
    return decal.stroke.empty() ? FlatSpot(decal, tolerance) : FlatStroke(decal, tolerance);
}

/// Where a ray towards `through` first meets the shape; where it comes closest when it misses.
vec3 Project(const PlacedShape& shape, vec3 through, vec3 direction) {
    constexpr float kReach = 3;
    constexpr float kLeastStep = 0.004f;

    vec3 previous = through - direction * kReach;
    vec3 closest = previous;
    float leastDistance = kReach;
    for (float travelled = -kReach; travelled < kReach;) {
        const vec3 point = through + direction * travelled;
        const float distance = shape.Distance(point);
        if (distance < 0) {
            return glm::mix(previous, point, Crossing(shape, previous, point));
        }
        if (distance < leastDistance) {
            leastDistance = distance;
            closest = point;
        }
        previous = point;
        // The distance is an estimate, so a step covers 0.8 of it to avoid jumping through the
        // surface: 0.1 away moves 0.08. The least step keeps the march going where the distance
        // nears 0. `direction` must have unit length for these steps to be true distances.
        travelled += std::max(0.8f * distance, kLeastStep);
    }
    return closest;
}

// Distance grows outwards, so its differences along the three axes point away from the solid. They
// need no division by the step, because the result is normalised.
vec3 NormalAt(const PlacedShape& shape, vec3 point) {
    constexpr float kStep = 0.01f;
    vec3 growth;
    for (int axis = 0; axis < 3; ++axis) {
        vec3 step(0);
        step[axis] = kStep;
        growth[axis] = shape.Distance(point + step) - shape.Distance(point - step);
    }
    return glm::normalize(growth);
}

}  // namespace

std::vector<Triangle> OfSolid(const Solid& solid, float tolerance) {
    std::vector<Triangle> triangles =
        Triangulate(solid.shape.Tessellate(tolerance / solid.detail), solid.finish, JointOf(solid));
    for (const Paint& paint : solid.paints) {
        triangles = paint.soft > 0 ? PaintSoftly(triangles, paint) : PaintCrisply(triangles, paint);
    }
    return triangles;
}

std::vector<Triangle> OfDecal(const Decal& decal, const Solid& solid, float tolerance) {
    Grid grid = Flat(decal, tolerance);
    // Blending comes before projection, while the grid is flat, so the solid's shape cannot affect
    // the colours.
    grid.BlendUpwards();

    const vec3 direction = -glm::normalize(vec3(decal.frame[2]));
    // Layer 1 floats at 0.007 and layer 2 at 0.011, which keeps overlapping decals apart.
    const float lift = kDecalLift + kLayerLift * static_cast<float>(decal.layer);
    for (auto& row : grid.rows) {
        for (SurfacePoint& point : row) {
            const vec3 onSurface = Project(solid.shape, decal.frame * vec4(point.position, 1), direction);
            point.normal = NormalAt(solid.shape, onSurface);
            point.position = onSurface + point.normal * lift;
        }
    }
    return Triangulate(grid, decal.finish, JointOf(solid));
}

}  // namespace Bake::Surfaces
