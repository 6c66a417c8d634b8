#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/render/gltf/Accessor.h"

namespace Engine::Gltf {

/// The file's animations, in its order. `nodePaths` has the path of each node from the model's root.
std::vector<Ref<AnimationClip>> ReadClips(const tinygltf::Model& file, std::span<const std::string> nodePaths);

}  // namespace Engine::Gltf
