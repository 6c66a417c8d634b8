#pragma once

#include <span>
#include <vector>

#include "bake/models/recipes/Mesh.h"
#include "bake/models/recipes/Solid.h"

namespace Bake {

/// What surrounds a model, as far as its baked shade is concerned.
struct Surroundings {
    float shade = 1;                      ///< The strength of the ambient occlusion.
    bool hasGround = true;                ///< At y = 0.
    bool isPlanted = false;               ///< It never leaves the ground, so what lies below can go.
    std::vector<PlacedShape> neighbours;  ///< Stand-ins for what the model will be attached to.
};

/// One mesh for all solids, without the triangles that nobody can see.
Mesh BuildMesh(std::span<const Solid> solids, float tolerance, const Surroundings& surroundings);

/// The outlined triangles, `coarseness` times coarser than the mesh of `tolerance`, for the world views to draw the
/// outlines from. Its coarser chords lie deeper inside the true surface, so its vertices stand out from it by the
/// difference, and on average the outline is as wide as that drawn from the mesh.
Mesh BuildOutlineHull(std::span<const Solid> solids, float tolerance, float coarseness,
                      const Surroundings& surroundings);

/// The finest tolerance, in steps of a tenth, that stays within a number of triangles; nothing when none does.
std::optional<float> ToleranceForBudget(std::span<const Solid> solids, size_t triangles,
                                        const Surroundings& surroundings);

}  // namespace Bake
