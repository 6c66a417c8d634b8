#pragma once

#include <array>
#include <optional>

#include "engine/scene/GameObject.h"

namespace Engine {

/// Implemented by a component that gives its widget a natural size: a text, a picture, a layout.
class Measurable {
public:
    virtual std::optional<float> PreferredWidth() const = 0;
    virtual std::optional<float> PreferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

/// The rectangle of a widget, in canvas units with y up.
///
/// On each axis a widget keeps its distance to one edge of its parent, stretches between both, or is centred. Without
/// a stated length it is as big as its content, or else as its parent. Layout writes the object's local position;
/// moving the object by hand (a tween, `SetPosition`) is fine too and becomes its anchored position.
class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    /// What content asks for along one axis.
    struct Span {
        std::optional<float> start;  ///< From the parent's left or bottom.
        std::optional<float> end;    ///< From the parent's right or top.
        std::optional<float> length;

        bool Stretches() const { return start && end; }
    };

    std::array<Span, 2> spans;  ///< Horizontal, vertical.
    Vec2 pivot{0.5f};           ///< Where the object's origin lies in the rectangle, from 0 to 1.
    float grow = 0;             ///< Its share of the spare room of a row or column.
    bool floats = false;        ///< The parent's layout leaves it alone.
    bool square = false;        ///< Outside a layout, it is as wide as it is high.
    std::vector<Edge> bleed;    ///< These edges reach past the safe area to those of the display.

    /// The offset from where its edges or its parent's layout put it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// These count from the next layout; see `Layout::Rebuild`.
    void SetWidth(float width) { spans[0].length = width; }
    void SetHeight(float height) { spans[1].length = height; }

    /// In the object's own space. A widget that has only just appeared is laid out first.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }

    /// In world units, which on a screen canvas are pixels from the bottom left of the screen.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }
    Vec2 ScreenToLocal(Vec2 point) const { return Owner().InverseTransformPoint(Vec3(point, 0)); }
    Vec2 LocalToScreen(Vec2 point) const { return Owner().TransformPoint(Vec3(point, 0)); }

    // For layouts

    /// The stated length, else that of the content.
    std::optional<float> PreferredWidth() const;
    std::optional<float> PreferredHeight(float width) const;

    /// The width it takes in an area that is `available` wide.
    float WidthIn(float available) const;

    /// Places it by its own edges inside `area`, which is in the parent's space.
    void PlaceIn(const Rect& area);
    /// Gives it exactly `slot`, which is in the parent's space.
    void PlaceAt(const Rect& slot);
    /// Sizes it and leaves the object where it is.
    void Resize(Vec2 size);

    /// `LocalRect` as of the last layout.
    Rect PlacedRect() const { return {-pivot * size_, (1.0f - pivot) * size_}; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { isPlaced_ = false; }

    const Measurable* Content() const;
    Rect Bleed(Rect rect) const;
    void MoveTo(Vec2 position);

    Vec2 offset_;
    Vec2 size_;
    Vec2 placedAt_;  ///< The local position that layout last wrote; any other was set by hand.
    bool isPlaced_ = false;
};

inline EnumTable<RectTransform::Edge> EnumNames(RectTransform::Edge) {
    using enum RectTransform::Edge;
    return {{"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}};
}

}  // namespace Engine
