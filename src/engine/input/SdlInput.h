#pragma once

#include "engine/core/Math.h"

union SDL_Event;

/// Turns what the window reports into `Input` events.
namespace Engine::SdlInput {

/// `windowSize` is in the window's own points, which on a dense display are larger than pixels.
void Translate(const SDL_Event& event, Vec2 windowSize);

/// Opens and closes the input method, or the keyboard on the screen, as fields are edited. Call it once a picture.
void UpdateTyping(Vec2 windowSize);

}  // namespace Engine::SdlInput
