#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/draw/Painter.h"

/// The ways to lay a sprite into a rectangle.
namespace Engine::Shapes {

/// The part of `whole` between two fractions of it.
Rect Part(const Rect& whole, const Rect& fractions);

/// The largest rectangle of the proportions of `size` in the middle of `area`.
Rect Contain(Vec2 size, const Rect& area);

/// The middle part of `uv` that has the proportions of `target`, for a picture of `size`.
Rect Crop(const Rect& uv, Vec2 size, Vec2 target);

bool IsSliced(const Sprite& sprite);

/// Stretches the middle and keeps the borders, which shrink only where they do not fit. A sprite with nothing but side
/// borders is scaled to the height first.
void AddSliced(Painter& painter, const Sprite& sprite, const Rect& rect, float borderScale, const Painter::Ink& ink);

/// Repeats the sprite from the top left.
void AddTiled(Painter& painter, const Sprite& sprite, const Rect& rect, float scale, const Painter::Ink& ink);

/// The part of a picture that a hand sweeps in `turns`, clockwise from the top.
void AddSector(Painter& painter, Texture& texture, const Rect& rect, const Rect& uv, float turns,
               const Painter::Ink& ink);

}  // namespace Engine::Shapes
