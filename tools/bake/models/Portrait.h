#pragma once

#include <string>

#include "bake/core/Value.h"
#include "bake/models/recipes/Mesh.h"

namespace Bake {

/// How a model is photographed for an icon.
struct PortraitView {
    int size = 0;     ///< Of the square picture, in pixels.
    float yaw = 0;    ///< Degrees by which the model is turned; negative makes it look to the left.
    float pitch = 0;  ///< Degrees by which the camera looks down.

    static PortraitView Read(const Value& map);
};

/// A PNG picture, filled by the mesh, in the game's toon look on a clear background. Needs no graphics driver.
std::string RenderPortrait(const Mesh& mesh, const PortraitView& view);

}  // namespace Bake
