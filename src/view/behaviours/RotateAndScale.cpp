/*
 * Turns and scales objects by finger movement, from raw touches in one class and from drag events
 * in the other. Both end in `Turn` and `Pinch`, and both remember earlier finger positions to
 * measure how far a pinch has opened.
 */
#include "view/behaviours/RotateAndScale.h"

namespace Kivo {
namespace {

constexpr float kPixelsPerScale = 100;
constexpr float kSmallestScale = 0.3f;
constexpr size_t kMostPointers = 2;

void Turn(GameObject& object, float degrees) {
    // Multiplying from the left turns about the fixed up axis and not the object's own tilted one.
    // Normalising stops rounding errors from growing over many small turns.
    object.SetRotation(glm::normalize(glm::angleAxis(glm::radians(degrees), -Engine::kUp) * object.Rotation()));
}

void Pinch(GameObject& object, float pixels) {
    const Vec3 scale = object.LocalScale() + pixels / kPixelsPerScale;
    // A step that goes too low is dropped, not clamped: at 0.35, closing by 10 pixels would give
    // 0.25, so the scale stays 0.35.
    if (glm::all(glm::greaterThan(scale, Vec3(kSmallestScale)))) {
        object.SetLocalScale(scale);
    }
}

}  // namespace

void ScaleAndRotate::Update() {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    if (touches.empty()) {
        return;
    }
    if (touches.size() == 1) {
        Log::Debug("ScaleAndRotate 1");
        Turn(Owner(), touches[0].delta.x);
        return;
    }

    // When the second finger lands, the stored positions are stale, so that frame only records.
    if (touches[1].phase != Engine::TouchPhase::Began) {
        Pinch(Owner(), glm::distance(touches[0].position, touches[1].position) - glm::distance(oldTouch1_, oldTouch2_));
    }
    oldTouch1_ = touches[0].position;
    oldTouch2_ = touches[1].position;
}

void UIRotateAndScale::SetRotate(float degrees) const {
    if (target) {
        Turn(*target, degrees);
    }
}

void UIRotateAndScale::SetScale(float pixels) const {
    if (target) {
        Pinch(*target, pixels);
    }
}

void UIRotateAndScale::OnBeginDrag(const Engine::PointerEvent& event) {
    if (pointers_.size() < kMostPointers) {
        pointers_.emplace(event.pointerId, event.position);
    }
}

void UIRotateAndScale::OnDrag(const Engine::PointerEvent& event) {
    const auto moved = pointers_.find(event.pointerId);
    if (moved == pointers_.end()) {
        return;
    }

    if (pointers_.size() == 1) {
        SetRotate(event.delta.x);
    } else {
        const Vec2 other = (moved == pointers_.begin() ? std::next(moved) : pointers_.begin())->second;
        SetScale(glm::distance(event.position, other) - glm::distance(moved->second, other));
    }
    // Stored last, since the pinch above needs the old position.
    moved->second = event.position;
}

}  // namespace Kivo
