#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// What a widget shows in its rectangle: a picture or a text.
class Graphic : public Component {
public:
    Color color;
    std::optional<Color> bottomColor;  ///< When set, `color` fades into it from top to bottom.

    /// `rect` is the widget's, in its own space.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    void Describe(Fields& fields) override {
        fields("color", color);
        fields("bottomColor", bottomColor);
    }
};

}  // namespace Engine
