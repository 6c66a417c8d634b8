#pragma once

#include "engine/core/Fields.h"

namespace Engine {

/// Distances inwards from the edges of a rectangle. In content: one number, or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// What they take of the width and of the height.
    Vec2 Total() const { return {left + right, top + bottom}; }

    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    void ReadFrom(const FieldValue& field) {
        const auto sides = field.As<Vec4>();
        *this = {sides[0], sides[1], sides[2], sides[3]};
    }
};

}  // namespace Engine
