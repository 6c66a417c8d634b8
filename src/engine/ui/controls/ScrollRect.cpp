/*
 * Keeps the scroll state in the content's anchored position and reads it back as a distance from
 * the start. Dragging, the wheel and jumps move the content at once. Once a tick, LateUpdate
 * either measures the finger's speed or coasts, and then reports any movement since the last tick
 * as one signal.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

// Speeds are in canvas units a tick, and the factors apply once a tick.
constexpr float kCoasting = 0.965f;
constexpr float kBrakingBeyondEnds = 0.6f;
constexpr float kSpring = 0.2f;
constexpr float kSlowest = 0.2f;
constexpr float kVelocitySmoothing = 0.35f;
constexpr float kDragBeyondEnds = 0.35f;
constexpr float kWheelNotch = 140;

}  // namespace

float ScrollRect::Distance() const {
    return content->AnchoredPosition()[Axis()] * Direction();
}

void ScrollRect::SetDistance(float distance) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = distance * Direction();
    content->SetAnchoredPosition(position);
}

// Zero when the content is smaller than the view, which then has nowhere to scroll.
float ScrollRect::Range() const {
    return std::max(0.0f, (content->Size() - Owner().GetComponent<RectTransform>()->Size())[Axis()]);
}

void ScrollRect::JumpTo(float distance) {
    StopMovement();
    SetDistance(std::clamp(distance, 0.0f, Range()));
}

// The vertical fraction is flipped because 1 means the top: 30 of 120 units scrolled gives 0.75. A
// range of zero reads as the start.
Vec2 ScrollRect::NormalizedPosition() const {
    const float fraction = Range() > 0 ? Distance() / Range() : 0;
    return horizontal ? Vec2(fraction, 1) : Vec2(0, 1 - fraction);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // The range depends on the content's size, so the layout has to be up to date first.
    Layout::Rebuild(Owner());
    JumpTo((horizontal ? position.x : 1 - position.y) * Range());
}

void ScrollRect::ScrollTo(const GameObject& item) {
    Layout::Rebuild(Owner());
    const RectTransform& view = *Owner().GetComponent<RectTransform>();
    const Vec2 toMiddle = view.LocalRect().Center() - view.ScreenToLocal(item.Position());
    JumpTo(Distance() + toMiddle[Axis()] * Direction());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // The last finger to begin a drag leads; moves of an earlier one are then ignored.
    if (IsActive()) {
        finger_ = event.pointerId;
    }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (finger_ != event.pointerId) {
        return;
    }
    // Dividing by the world scale turns screen movement into canvas units.
    const float step = event.delta[Axis()] / Owner().WorldScale()[Axis()] * Direction();
    const float target = Distance() + step;
    // The bounds widen to the present distance, so only movement further out is damped. From 0, a
    // step of -100 gives -35; from there, a step of +20 counts in full and gives -15.
    const float inside = std::clamp(target, std::min(0.0f, Distance()), std::max(Range(), Distance()));
    SetDistance(std::lerp(inside, target, kDragBeyondEnds));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (finger_ == event.pointerId) {
        finger_.reset();
    }
}

void ScrollRect::OnWheel(Vec2 notches) {
    JumpTo(Distance() + (notches.x - notches.y) * kWheelNotch);
}

void ScrollRect::OnDisable() {
    finger_.reset();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!finger_) {
        Coast();
    } else if (inertia) {
        // Smoothing over ticks keeps one uneven step from deciding the speed of the flick.
        velocity_ = std::lerp(velocity_, Distance() - lastDistance_, kVelocitySmoothing);
    }
    if (Distance() != std::exchange(lastDistance_, Distance())) {
        onValueChanged.Emit(NormalizedPosition());
    }
}

// Runs at rest too, so content is also pulled back when its range shrinks. Without speed, 10 units
// beyond an end become 8, then 6.4, and less than 1 snaps to the end.
void ScrollRect::Coast() {
    const float distance = Distance() + velocity_;
    const float excess = distance - std::clamp(distance, 0.0f, Range());
    SetDistance(distance - (std::abs(excess) < 1 ? excess : excess * kSpring));

    velocity_ *= excess == 0 ? kCoasting : kBrakingBeyondEnds;
    if (std::abs(velocity_) < kSlowest) {
        StopMovement();
    }
}

void ScrollRect::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("inertia", inertia);
}

}  // namespace Engine
