#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace Engine {

/// A mesh and where it stands, for the length of one draw.
struct PlacedMesh {
    Mesh& mesh;
    std::span<const Mat4> toWorld;  ///< One matrix for a static mesh, else one for each bone.
    bool receivesShadows = false;
};

namespace MeshPass {

/// Draws the mesh into the current target, and its outline when the material has one and `withOutline`.
void Draw(const PlacedMesh& placed, const Material& material, const View& view, bool withOutline = true);

/// The outline alone, when the material has one.
void DrawOutline(const PlacedMesh& placed, const Material& material, const View& view);

/// Writes depth and no colour.
void DrawDepth(const PlacedMesh& placed, const View& view, Gpu::Cull cull);

}  // namespace MeshPass
}  // namespace Engine
