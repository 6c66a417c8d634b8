#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// One picture is the camera on the screen with its world canvases, and then the screen canvases. Drawing changes
/// nothing in the game, so a picture may be taken after any tick, or never.
namespace Rendering {

/// Draws into the window. Needs a GL context.
void DrawPicture();

/// Draws a picture of the screen's size and returns it. Throws without a GL context.
Bitmap Screenshot();

/// How many pictures this process has drawn.
std::int64_t PictureCount();

}  // namespace Rendering

/// Registers the components of this folder and the ".material" and ".glb" loaders.
void RegisterRendering();

}  // namespace Engine
