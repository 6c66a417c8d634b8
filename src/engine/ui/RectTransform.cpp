/*
 * Works out a widget's size and place from its spans, its content and the area it is offered, and
 * writes the place to the object's local position. PlaceIn finds a slot and passes it to PlaceAt,
 * which records the size and moves the object. `placedAt_` remembers the position written last, so
 * a different one on the object reveals a move by hand.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Screen.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

// An edge that is not stated counts as 0. Margins wider than the area give 0 rather than a
// negative length.
float Between(const RectTransform::Span& span, float available) {
    return std::max(0.0f, available - span.start.value_or(0) - span.end.value_or(0));
}

}  // namespace

Vec2 RectTransform::AnchoredPosition() const {
    return offset_ + (Vec2(Owner().LocalPosition()) - placedAt_);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // `placedAt_ - offset_` is the place without any offset, so the old `offset_` is needed here
    // and may only be replaced afterwards.
    MoveTo(placedAt_ + position - offset_);
    offset_ = position;
}

Rect RectTransform::LocalRect() const {
    if (!isPlaced_ && IsActive()) {
        Layout::Rebuild(Owner());
    }
    return PlacedRect();
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds world = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Owner().WorldMatrix());
    return {world.min, world.max};
}

const Measurable* RectTransform::Content() const {
    // A layout outranks the picture behind it.
    const Measurable* group = Owner().FindComponent<LayoutGroup>();
    return group != nullptr ? group : Owner().FindComponent<Measurable>();
}

std::optional<float> RectTransform::PreferredWidth() const {
    if (spans[0].length) {
        return spans[0].length;
    }
    const Measurable* content = Content();
    return content != nullptr ? content->PreferredWidth() : std::nullopt;
}

std::optional<float> RectTransform::PreferredHeight(float width) const {
    if (spans[1].length) {
        return spans[1].length;
    }
    const Measurable* content = Content();
    return content != nullptr ? content->PreferredHeight(width) : std::nullopt;
}

// Two stated edges outrank a stated length: 10 on both sides of 300 gives 280, whatever the width
// says.
float RectTransform::WidthIn(float available) const {
    const float room = Between(spans[0], available);
    return spans[0].Stretches() ? room : PreferredWidth().value_or(room);
}

// The width is settled first because the height of the content may depend on it.
void RectTransform::PlaceIn(const Rect& area) {
    Vec2 size(WidthIn(area.Size().x), Between(spans[1], area.Size().y));
    if (!spans[1].Stretches()) {
        size.y = PreferredHeight(size.x).value_or(size.y);
    }
    if (square) {
        size.x = size.y;
    }

    // With no edge stated, the pivot lands on the centre of the area. If only the end is stated,
    // the size is taken off as well: in an area from 0 to 400, a size of 100 with an end of 20
    // starts at 280.
    Vec2 corner = area.Center() - pivot * size;
    for (int axis = 0; axis < 2; ++axis) {
        if (spans[axis].start) {
            corner[axis] = area.min[axis] + *spans[axis].start;
        } else if (spans[axis].end) {
            corner[axis] = area.max[axis] - *spans[axis].end - size[axis];
        }
    }

    // A move by hand has to be turned into the offset before PlaceAt overwrites the position. If
    // the slot puts the origin at 50 and a tween has moved it to 80, the offset becomes 30 and the
    // widget stays at 80.
    const Rect slot = Bleed({corner, corner + size});
    if (const Vec2 position = Owner().LocalPosition(); position != placedAt_) {
        offset_ = position - glm::mix(slot.min, slot.max, pivot);
    }
    PlaceAt(slot);
}

void RectTransform::PlaceAt(const Rect& slot) {
    Resize(slot.Size());
    MoveTo(glm::mix(slot.min, slot.max, pivot) + offset_);
}

void RectTransform::Resize(Vec2 size) {
    size_ = size;
    isPlaced_ = true;
}

void RectTransform::MoveTo(Vec2 position) {
    placedAt_ = position;
    if (const Vec3 current = Owner().LocalPosition(); Vec2(current) != position) {
        Owner().SetLocalPosition(Vec3(position, current.z));
    }
}

Rect RectTransform::Bleed(Rect rect) const {
    if (bleed.empty() || !Owner().Parent()) {
        return rect;
    }
    const GameObject& parent = *Owner().Parent();
    // The slot is in the parent's space, so the corners of the display are brought there before
    // they replace its edges.
    const Rect display{parent.InverseTransformPoint(Vec3(0)), parent.InverseTransformPoint(Vec3(Screen::Size(), 0))};
    for (const Edge edge : bleed) {
        const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
        if (edge == Edge::Left || edge == Edge::Bottom) {
            rect.min[axis] = display.min[axis];
        } else {
            rect.max[axis] = display.max[axis];
        }
    }
    return rect;
}

void RectTransform::Describe(Fields& fields) {
    std::optional<float> fill;
    fields("fill", fill);
    // This shorthand replaces both spans whole, so it is handled before the single edges, which
    // can then override it.
    if (fill) {
        spans = {Span{fill, fill}, Span{fill, fill}};
    }

    fields("left", spans[0].start);
    fields("right", spans[0].end);
    fields("width", spans[0].length);
    fields("bottom", spans[1].start);
    fields("top", spans[1].end);
    fields("height", spans[1].length);
    fields("x", offset_.x);
    fields("y", offset_.y);
    fields("pivot", pivot);
    fields("grow", grow);
    fields("float", floats);
    fields("square", square);
    fields("bleed", bleed);
}

}  // namespace Engine
