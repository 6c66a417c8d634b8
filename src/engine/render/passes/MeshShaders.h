#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gpu/Shader.h"

namespace Engine::MeshShaders {

enum class Pass {
    ToonPerVertex,
    ToonPerPixel,
    ToonWithShadows,
    Outline,
    Unlit,
    Rim,
    Depth,
};

/// The texture unit from which `ToonWithShadows` reads the shadow map.
constexpr int kShadowMapUnit = 3;
constexpr int kShadowMapSize = 2048;

Gpu::Shader& Get(Pass pass, Mesh::Skinning skinning);

}  // namespace Engine::MeshShaders
