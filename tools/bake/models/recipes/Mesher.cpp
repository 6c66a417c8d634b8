/*
 * Turns solids into triangle meshes without hidden surfaces and bakes ambient occlusion into the
 * vertices. Each solid is first cut into triangles at the given tolerance, then loses those buried
 * in another solid or in the ground, and gets its decals last. The full mesh welds and shades this
 * result solid by solid, the outline hull pushes a coarser version outwards, and the budget search
 * only counts triangles. Hiding and shading measure distances to the exact shapes, not to the
 * triangles.
 */
#include "bake/models/recipes/Mesher.h"

#include <algorithm>
#include <limits>

#include "bake/models/recipes/Surfaces.h"
#include "engine/core/Math.h"

namespace Bake {
namespace {

using glm::vec3;

/// A coarse neighbour lies up to a tolerance inside its true surface, so only what is buried deeper is safe to drop.
constexpr float kBuriedTolerances = 1.6f;

/// How far above a vertex the openness is sampled.
constexpr std::array kSampleHeights = {0.06f, 0.13f, 0.24f};
// The furthest sample stands 0.24 off the vertex and notices shapes nearer than 0.8 * 0.24 =
// 0.192, together 0.432. Raising the sample heights means raising this too, or shade would be cut
// off at the edge of the bounds.
constexpr float kReachOfShade = 0.45f;

constexpr float kFinestTolerance = 0.003f;
constexpr float kCoarsestTolerance = 0.05f;

/// A solid at one tolerance.
struct Piece {
    // Points into the caller's solids, which must outlive the piece.
    const Solid* solid = nullptr;
    std::vector<Triangle> triangles;
    Engine::Bounds reach;  ///< Outside this it neither hides nor shades anything.
};

Engine::Bounds ReachOf(const std::vector<Triangle>& triangles) {
    // Starts inside out, so the first vertex sets both corners.
    Engine::Bounds bounds{vec3(std::numeric_limits<float>::max()), vec3(std::numeric_limits<float>::lowest())};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            bounds = bounds.Union({vertex.position - kReachOfShade, vertex.position + kReachOfShade});
        }
    }
    return bounds;
}

bool IsBuried(const Triangle& triangle, const Piece& in, float depth) {
    // Distances are negative inside a shape. The bounds are asked first to spare the distance
    // where it cannot matter.
    const auto isDeep = [&](vec3 point) {
        return in.reach.Contains(point) && in.solid->shape.Distance(point) < -depth;
    };
    const auto& [a, b, c] = triangle;
    // The centre is tested as well, since three buried corners may span a gap in the shape.
    return std::ranges::all_of(triangle, isDeep, &Vertex::position) &&
           isDeep((a.position + b.position + c.position) / 3.0f);
}

bool IsUnderground(const Triangle& triangle) {
    constexpr float kOnTheGround = 1e-4f;
    return std::ranges::all_of(triangle, [](const Vertex& vertex) {
        // Faces that look down go even when they lie right on the ground, while others must be
        // below it. A box standing at y = 0 thus loses its bottom and keeps its sides.
        return vertex.position.y < (vertex.normal.y < 0 ? kOnTheGround : -kOnTheGround);
    });
}

std::vector<Piece> VisiblePieces(std::span<const Solid> solids, float tolerance, const Surroundings& surroundings) {
    std::vector<Piece> pieces;
    // All pieces and their bounds are made before any triangle is dropped, because the next loop
    // compares each piece with all the others.
    for (const Solid& solid : solids) {
        Piece& piece = pieces.emplace_back(&solid, Surfaces::OfSolid(solid, tolerance));
        piece.reach = ReachOf(piece.triangles);
    }
    for (Piece& piece : pieces) {
        if (surroundings.isPlanted) {
            std::erase_if(piece.triangles, IsUnderground);
        }
        for (const Piece& other : pieces) {
            // A leg swings out of the body that hides it at rest.
            if (&other != &piece && other.solid->isLeg == piece.solid->isLeg && other.reach.Intersects(piece.reach)) {
                // At a tolerance of 0.01 a triangle must lie more than 0.016 deep. Two solids with
                // the same surface therefore do not erase each other.
                std::erase_if(piece.triangles, [&](const Triangle& triangle) {
                    return IsBuried(triangle, other, kBuriedTolerances * tolerance);
                });
            }
        }
        // Decals are added after the removal, so they are not tested for being buried or
        // underground.
        for (const Decal& decal : piece.solid->decals) {
            std::ranges::copy(Surfaces::OfDecal(decal, *piece.solid, tolerance), back_inserter(piece.triangles));
        }
    }
    return pieces;
}

float Openness(const Vertex& vertex, const std::vector<const PlacedShape*>& nearby, const Surroundings& surroundings) {
    float occlusion = 0;
    for (const float height : kSampleHeights) {
        const vec3 sample = vertex.position + vertex.normal * height;
        // Without ground, the clearance starts at the sample's own height, which counts as fully
        // open.
        float clearance = surroundings.hasGround ? sample.y : height;
        for (const PlacedShape* shape : nearby) {
            clearance = std::min(clearance, shape->Distance(sample));
        }
        // A clearance of 0.8 times the height or more adds nothing, half the height adds 0.375,
        // and touching or being inside adds 1. If all three samples are blocked, the result is 1 -
        // shade, so 0.6 for a shade of 0.4.
        occlusion += Engine::Clamp01(1 - clearance / (0.8f * height));
    }
    return 1 - surroundings.shade * occlusion / kSampleHeights.size();
}

void Shade(Mesh& mesh, const Piece& own, const std::vector<Piece>& pieces, const Surroundings& surroundings) {
    std::vector<const PlacedShape*> nearby;
    for (Vertex& vertex : mesh.vertices) {
        nearby.clear();
        for (const Piece& other : pieces) {
            // A solid does not shade itself, and distant ones are left out by their bounds.
            if (&other != &own && other.reach.Contains(vertex.position)) {
                nearby.push_back(&other.solid->shape);
            }
        }
        for (const PlacedShape& neighbour : surroundings.neighbours) {
            nearby.push_back(&neighbour);
        }
        vertex.openness = Openness(vertex, nearby, surroundings);
    }
}

}  // namespace

Mesh BuildMesh(std::span<const Solid> solids, float tolerance, const Surroundings& surroundings) {
    const std::vector<Piece> pieces = VisiblePieces(solids, tolerance, surroundings);
    Mesh whole;
    for (const Piece& piece : pieces) {
        // Welding each piece by itself keeps vertices from being shared between solids, since
        // shading leaves out the vertex's own solid. It also comes first so that a shared vertex
        // is shaded once.
        Mesh mesh = Mesh::Weld(piece.triangles);
        Shade(mesh, piece, pieces, surroundings);
        whole.Append(mesh);
    }
    return whole;
}

Mesh BuildOutlineHull(std::span<const Solid> solids, float tolerance, float coarseness,
                      const Surroundings& surroundings) {
    std::vector<Triangle> outlined;
    for (const Piece& piece : VisiblePieces(solids, tolerance * coarseness, surroundings)) {
        // For a tolerance of 0.01 and a coarseness of 3 the push is 0.02, or 0.01 where the
        // solid's detail is 2. A coarseness of 1 moves nothing, and the detail must not be 0.
        const float push = (coarseness - 1) * tolerance / piece.solid->detail;
        for (Triangle triangle : piece.triangles) {
            // One outlined corner is enough to take the whole triangle.
            if (std::ranges::any_of(triangle, &Vertex::outline)) {
                for (Vertex& vertex : triangle) {
                    vertex.position += vertex.normal * push;
                }
                outlined.push_back(triangle);
            }
        }
    }
    return Mesh::Weld(outlined);
}

std::optional<float> ToleranceForBudget(std::span<const Solid> solids, size_t triangles,
                                        const Surroundings& surroundings) {
    // Goes from fine to coarse, so the first fit is the finest. At most 30 tolerances are tried,
    // from 0.003 to about 0.048, and each one cuts all solids anew.
    for (float tolerance = kFinestTolerance; tolerance < kCoarsestTolerance; tolerance *= 1.1f) {
        size_t count = 0;
        for (const Piece& piece : VisiblePieces(solids, tolerance, surroundings)) {
            count += piece.triangles.size();
        }
        if (count <= triangles) {
            return tolerance;
        }
    }
    return std::nullopt;
}

}  // namespace Bake
