#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace Engine::ScenePass {

/// Draws those of the renderers that the view sees into the current target.
void Draw(std::span<Renderer* const> renderers, const View& view);

/// Draws the key light's shadow map around the ground that the view looks at, and gives its matrix to the view's
/// lighting. Leaves another target bound.
void DrawShadowMap(std::span<Renderer* const> renderers, View& view);

}  // namespace Engine::ScenePass
