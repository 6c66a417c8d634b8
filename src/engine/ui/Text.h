#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Align.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// Shows a text literally: there is no markup, so a name that a player typed is safe to show. One that is too big for
/// its widget shrinks, and when that is not enough it ends in an ellipsis.
class Text final : public Graphic, public Measurable {
public:
    /// Lengths other than the sizes are fractions of the font size.
    struct Style {
        float size = 36;
        std::optional<float> minSize;  ///< To shrink to; half the size when unset.
        bool wrap = false;
        float lineHeight = 1.45f;
        float spacing = 0;
        Align align = Align::Center;
        Align verticalAlign = Align::Center;
        float outline = 0;
        float shadow = 0;  ///< The outline is repeated this much lower.
        Color outlineColor;

        bool operator==(const Style&) const = default;
    };

    /// Marks for a text that is being edited, as indices of its characters.
    struct Cursor {
        size_t underlineFrom = 0;  ///< Up to the caret.
        size_t caret = 0;
    };

    Style style;
    std::optional<Cursor> cursor;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    /// The characters of the text that the font lacks. They are drawn as boxes.
    std::string MissingGlyphs() const;
    /// True when the text does not fit its widget even at the smallest size.
    bool IsTruncated() const;

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

private:
    /// A layout, and what it was made for.
    struct Cached {
        Vec2 box;
        Style style;
        TextLayout layout;
    };

    /// One pass over all letters: the shadow, the outline or the face.
    struct Coat {
        float drop = 0;
        float thickness = 0;
        Color top;
        Color bottom;
    };

    const TextLayout& LayOut(Vec2 box, std::optional<Cached>& cache) const;
    /// The point where the middle of a line begins.
    Vec2 LineStart(const TextLayout& layout, size_t line, const Rect& rect) const;
    void PaintCoat(Painter& painter, const TextLayout& layout, const Rect& rect, const Coat& coat) const;
    void PaintCursor(Painter& painter, const TextLayout& layout, const Rect& rect) const;

    std::string text_;
    mutable std::optional<Cached> unbounded_;
    mutable std::optional<Cached> atWidth_;
    mutable std::optional<Cached> fitted_;
};

}  // namespace Engine
