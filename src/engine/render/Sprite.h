#pragma once

#include "engine/asset/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A picture that is a whole texture or a part of an atlas.
struct Sprite final : Asset {
    Ref<Texture> texture;
    Rect uv{{0, 1}, {1, 0}};  ///< `min` is the picture's bottom left and `max` its top right, so v runs backwards.
    Vec2 size;                ///< In canvas units.
    Vec4 border;              ///< Of the nine slices, in canvas units: left, bottom, right, top.
};

}  // namespace Engine
