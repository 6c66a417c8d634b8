#pragma once

namespace Engine {

/// Both kinds of file load as a `Sprite`: a ".png" is a whole picture, and a ".sprite" names a part of one.
/// Pixels are decoded when they are first drawn, so a game without a renderer never pays for them.
void RegisterSpriteLoaders();

}  // namespace Engine
