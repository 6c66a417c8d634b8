/*
 * Places a bubble's card above or below a point in the world, keeps it within the screen's
 * margins, and turns the matching pointer towards the point.
 */
#include "ui/home/breeding/SpeechBubble.h"

#include "engine/render/Camera.h"

namespace Kivo {

using Engine::Rect;

void SpeechBubble::PointAt(Vec3 worldPoint) {
    // Kept so that Place can be run again without a new point.
    target_ = worldPoint;
    Place();
}

void SpeechBubble::Place() const {
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const Engine::RectTransform& screen = *Owner().GetComponent<Engine::RectTransform>();
    const Vec2 target = screen.ScreenToLocal(camera->WorldToScreenPoint(target_));
    const Rect room = margins_.Shrink(screen.LocalRect());
    const Vec2 half = card_->Size() * 0.5f;

    // With the target at 100, a gap of 10 and a half height of 50, the card needs room up to 210.
    const bool isAbove = target.y + gap_ + 2 * half.y <= room.max.y;
    const Vec2 wanted = target + Vec2(0, isAbove ? gap_ + half.y : -up_->Size().y - half.y);
    // If the card is larger than the room, the minimum edge wins.
    const Vec2 place = glm::max(glm::min(wanted, room.max - half), room.min + half);
    card_->SetAnchoredPosition(place);

    // The pointer stays clear of the card's round corners.
    Engine::RectTransform& pointer = isAbove ? *down_ : *up_;
    // Never negative, as std::clamp needs its lower bound not to exceed the upper.
    const float reach = std::max(0.0f, half.x - 1.5f * pointer.Size().x);
    pointer.SetAnchoredPosition({std::clamp(target.x - place.x, -reach, reach), 0});
    down_->Owner().SetActive(isAbove);
    up_->Owner().SetActive(!isAbove);
}

void SpeechBubble::Describe(Engine::Fields& fields) {
    fields("card", card_);
    fields("down", down_);
    fields("up", up_);
    fields("margins", margins_);
    fields("gap", gap_);
}

}  // namespace Kivo
