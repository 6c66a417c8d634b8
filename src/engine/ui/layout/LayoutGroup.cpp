/*
 * Divides a widget's rectangle among its member children as a row, a column or a grid, and tells
 * how big the widget must be to hold them. Widths are settled before heights, because a member is
 * asked for its height at a given width. Measuring and arranging share the same helpers, so both
 * come to the same lengths for the same room. Arrange takes off the padding, works out the
 * lengths, moves the block by `align` and hands each member its rectangle. Y points up, so columns
 * and grids start at the largest y and step down.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <numeric>

namespace Engine {
namespace {

float Margins(const RectTransform::Span& span) {
    return span.start.value_or(0) + span.end.value_or(0);
}

/// Where a child of `length` begins between `low` and `high`, by its own edges.
float PlaceAcross(const RectTransform::Span& span, float low, float high, float length) {
    // The start edge wins when both are set. With neither, the child is centred: a length of 20
    // between 0 and 100 begins at 40.
    if (span.start) {
        return low + *span.start;
    }
    return span.end ? high - *span.end - length : (low + high - length) / 2;
}

}  // namespace

bool LayoutGroup::Includes(const RectTransform& child) {
    return child.Owner().IsActiveSelf() && !child.floats;
}

// Built anew on each call in the order of the child list. Callers keep one result, because lengths
// are matched to members by index.
std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(Owner().ChildList().size());
    for (const Ref<GameObject>& child : Owner().ChildList()) {
        if (RectTransform* rect = child->FindComponent<RectTransform>(); rect != nullptr && Includes(*rect)) {
            members.push_back(rect);
        }
    }
    return members;
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", align);
}

// Rows and columns

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
}

float LineLayout::Gaps(size_t memberCount) const {
    // The count is unsigned, so without the zero case 0 - 1 would wrap to a huge number.
    return memberCount == 0 ? 0 : spacing * static_cast<float>(memberCount - 1);
}

float LineLayout::Extent(const std::vector<float>& lengths) const {
    // Lengths of 30 and 50 with a spacing of 10 give 90.
    return std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size()));
}

void LineLayout::ShareOut(const std::vector<RectTransform*>& members, std::vector<float>& lengths,
                          float available) const {
    // Members that grow lose their own length first, then split the spare room by weight. With 200
    // available, a spacing of 10, a fixed 50 and weights of 1 and 3, the extent is 70, and the
    // spare 130 becomes 32.5 and 97.5.
    float shares = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]->grow > 0) {
            shares += members[i]->grow;
            lengths[i] = 0;
        }
    }
    // In a line that is too full the growing members end at zero, not below it.
    const float spare = std::max(0.0f, available - Extent(lengths));
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]->grow > 0) {
            lengths[i] = spare * members[i]->grow / shares;
        }
    }
}

std::vector<float> HorizontalLayout::NaturalWidths(const std::vector<RectTransform*>& members) {
    std::vector<float> widths;
    for (const RectTransform* member : members) {
        widths.push_back(member->PreferredWidth().value_or(0));
    }
    return widths;
}

std::vector<float> HorizontalLayout::WidthsIn(const std::vector<RectTransform*>& members, float available) const {
    // Sharing out comes first, then an overfull row shrinks its yielding members in proportion.
    // With 100 available, no spacing, a stated 40 and open widths of 60 and 30, the excess is 30
    // of a yielding 90, so the open ones become 40 and 20.
    std::vector<float> widths = NaturalWidths(members);
    ShareOut(members, widths, available);

    const float excess = Extent(widths) - available;
    float yielding = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        yielding += members[i]->spans[0].length ? 0 : widths[i];
    }
    // Testing `yielding` also keeps the division from meeting zero. The clamp stops at zero width,
    // so a row whose stated widths and gaps are too wide by themselves still overflows.
    for (size_t i = 0; i < members.size() && excess > 0 && yielding > 0; ++i) {
        widths[i] *= members[i]->spans[0].length ? 1 : Clamp01(1 - excess / yielding);
    }
    return widths;
}

std::optional<float> HorizontalLayout::PreferredWidth() const {
    return Extent(NaturalWidths(Members())) + padding.Total().x;
}

std::optional<float> HorizontalLayout::PreferredHeight(float width) const {
    const std::vector<RectTransform*> members = Members();
    // The same widths that Arrange will give, so that each height is measured at the width the
    // member really gets.
    const std::vector<float> widths = WidthsIn(members, width - padding.Total().x);

    float tallest = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const float height = members[i]->PreferredHeight(widths[i]).value_or(0);
        tallest = std::max(tallest, height + Margins(members[i]->spans[1]));
    }
    return tallest + padding.Total().y;
}

void HorizontalLayout::Arrange(const Rect& area) const {
    const Rect inner = padding.Shrink(area);
    const std::vector<RectTransform*> members = Members();
    const std::vector<float> widths = WidthsIn(members, inner.Size().x);

    // Where a member grows and the row is not overfull, the spare room is used up and `align` has
    // nothing left to distribute.
    float x = inner.min.x + RoomBefore(align, inner.Size().x - Extent(widths));
    for (size_t i = 0; i < members.size(); ++i) {
        const RectTransform::Span& across = members[i]->spans[1];
        const float room = inner.Size().y - Margins(across);
        // A member with no preferred height falls back on the room between its margins, just like
        // one that stretches.
        const float height = across.Stretches() ? room : members[i]->PreferredHeight(widths[i]).value_or(room);
        const float y = PlaceAcross(across, inner.min.y, inner.max.y, height);
        members[i]->PlaceAt({{x, y}, {x + widths[i], y + height}});
        x += widths[i] + spacing;
    }
}

std::vector<float> VerticalLayout::NaturalHeights(const std::vector<RectTransform*>& members, float width) {
    std::vector<float> heights;
    for (const RectTransform* member : members) {
        // Arrange asks WidthIn with the same inner width, so the height belongs to the width that
        // is placed.
        heights.push_back(member->PreferredHeight(member->WidthIn(width)).value_or(0));
    }
    return heights;
}

std::optional<float> VerticalLayout::PreferredWidth() const {
    float widest = 0;
    for (const RectTransform* member : Members()) {
        widest = std::max(widest, member->PreferredWidth().value_or(0) + Margins(member->spans[0]));
    }
    return widest + padding.Total().x;
}

std::optional<float> VerticalLayout::PreferredHeight(float width) const {
    return Extent(NaturalHeights(Members(), width - padding.Total().x)) + padding.Total().y;
}

void VerticalLayout::Arrange(const Rect& area) const {
    const Rect inner = padding.Shrink(area);
    const std::vector<RectTransform*> members = Members();
    std::vector<float> heights = NaturalHeights(members, inner.Size().x);
    // Unlike a row, a column that is too full squeezes nobody: members that do not grow keep their
    // natural heights and overflow.
    ShareOut(members, heights, inner.Size().y);

    float top = inner.max.y - RoomBefore(align, inner.Size().y - Extent(heights));
    for (size_t i = 0; i < members.size(); ++i) {
        const float width = members[i]->WidthIn(inner.Size().x);
        const float x = PlaceAcross(members[i]->spans[0], inner.min.x, inner.max.x, width);
        members[i]->PlaceAt({{x, top - heights[i]}, {x + width, top}});
        top -= heights[i] + spacing;
    }
}

// Grids

float GridLayout::Extent(int cellCount, int axis) const {
    // There is one gap fewer than there are cells: three cells of 100 with a spacing of 10 take 3
    // * 110 - 10 = 320. Zero cells would otherwise give a negative length.
    return cellCount == 0 ? 0 : static_cast<float>(cellCount) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

std::optional<float> GridLayout::PreferredWidth() const {
    // Counts all the columns, even when there are too few members to fill them.
    return Extent(columns, 0) + padding.Total().x;
}

std::optional<float> GridLayout::PreferredHeight(float /*width*/) const {
    // Rounds up, so a part-filled row counts: 7 members in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    return Extent(rows, 1) + padding.Total().y;
}

void GridLayout::Arrange(const Rect& area) const {
    const Rect inner = padding.Shrink(area);
    // The bottom left corner of the top left cell, hence one cell height below the top edge.
    const Vec2 first(inner.min.x + RoomBefore(align, inner.Size().x - Extent(columns, 0)), inner.max.y - cellSize.y);
    int index = 0;
    for (RectTransform* member : Members()) {
        // With 3 columns, index 5 lands in column 2 of row 1. The row is negated to go down.
        const Vec2 corner = first + Vec2(index % columns, -(index / columns)) * (cellSize + spacing);
        member->PlaceAt({corner, corner + cellSize});
        ++index;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    // PreferredHeight and Arrange divide by `columns`, so zero must not get through from the data.
    if (fields.IsReading() && columns < 1) {
        fields.Fail("expected at least one column");
    }
}

}  // namespace Engine
