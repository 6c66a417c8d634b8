#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// The white shapes that particles, lines and blobs are made of when they have no sprite.
enum class Look { Glow, Disc, Ring, Star, Sparkle, Heart, Feather, Blob, Band, Dash };

inline EnumTable<Look> EnumNames(Look /*look*/) {
    using enum Look;
    return {{"glow", Glow},       {"disc", Disc},   {"ring", Ring},      {"star", Star},
            {"sparkle", Sparkle}, {"heart", Heart}, {"feather", Feather}};
}

/// Painted on first use and kept.
Texture& TextureOf(Look look);

}  // namespace Engine
