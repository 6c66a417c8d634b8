#pragma once

#include <span>
#include <string>

#include "bake/models/Rig.h"
#include "bake/models/recipes/Mesh.h"

/// Writes binary glTF files in the conventions of docs/rendering.md.
namespace Bake::Gltf {

/// A mesh for the world, the finer one for close-ups, and the coarser one that the world's outlines are drawn from.
/// The last two may be empty.
struct Meshes {
    Mesh coarse;
    Mesh fine;
    Mesh hull;

    /// All three.
    Meshes Transformed(const glm::mat4& matrix) const;
};

std::string Prop(const std::string& name, const Meshes& meshes);

/// `joints` are indexed by the vertices' `Joint`; their offsets are positions in the model.
std::string SkinnedPart(const std::string& name, const Meshes& meshes, std::span<const Bone> joints);

std::string Skeleton(const Rig& rig);

}  // namespace Bake::Gltf
