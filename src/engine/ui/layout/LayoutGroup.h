#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Align.h"
#include "engine/ui/layout/Insets.h"

namespace Engine {

/// Places the active children of its widget. Unless the widget has a size of its own, it is as big as they need.
class LayoutGroup : public Component, public Measurable {
public:
    Insets padding;
    Align align = Align::Center;  ///< Of the children as a whole, when they leave room.

    /// False for a child that is hidden or floats.
    static bool Includes(const RectTransform& child);

    /// `area` is the widget's rectangle in its own space.
    virtual void Arrange(const Rect& area) const = 0;

    void Describe(Fields& fields) override;

protected:
    std::vector<RectTransform*> Members() const;
};

/// What a row and a column share. Along the line a child has its preferred length, or with `grow` a share of what is
/// left; across it, the child's own edges count.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    void Describe(Fields& fields) override;

protected:
    float Gaps(size_t memberCount) const;

    /// Hands the room that `lengths` leave of `available` to the members that grow.
    void ShareOut(const std::vector<RectTransform*>& members, std::vector<float>& lengths, float available) const;
    float Extent(const std::vector<float>& lengths) const;
};

/// A row, from left to right. When it is too full, the children without a stated width give way.
class HorizontalLayout final : public LineLayout {
public:
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(const Rect& area) const override;

private:
    static std::vector<float> NaturalWidths(const std::vector<RectTransform*>& members);
    std::vector<float> WidthsIn(const std::vector<RectTransform*>& members, float available) const;
};

/// A column, from top to bottom.
class VerticalLayout final : public LineLayout {
public:
    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(const Rect& area) const override;

private:
    static std::vector<float> NaturalHeights(const std::vector<RectTransform*>& members, float width);
};

/// Cells of one size in rows from the top.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 1;

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange(const Rect& area) const override;
    void Describe(Fields& fields) override;

private:
    float Extent(int cellCount, int axis) const;
};

}  // namespace Engine
