#pragma once

#include <vector>

#include "bake/models/recipes/Mesh.h"
#include "bake/models/recipes/Solid.h"

/// The triangles of a single solid, without regard to its neighbours.
namespace Bake::Surfaces {

/// The solid itself, with its paints.
std::vector<Triangle> OfSolid(const Solid& solid, float tolerance);

/// A decal, floating just above the solid.
std::vector<Triangle> OfDecal(const Decal& decal, const Solid& solid, float tolerance);

}  // namespace Bake::Surfaces
