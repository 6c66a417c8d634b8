#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gltf/Accessor.h"

namespace Engine::Gltf {

/// All primitives of a glTF mesh as one mesh, with the twins that it names. `skin` is -1 for a static mesh.
Ref<Mesh> ReadMesh(const tinygltf::Model& file, int mesh, int skin);

}  // namespace Engine::Gltf
