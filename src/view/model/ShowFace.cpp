#include "view/model/ShowFace.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/CanvasSurface.h"
#include "engine/scene/Scenes.h"

namespace Kivo {
namespace {

/// The share of the remaining turn that is made in a tick.
constexpr float kEasing = 0.18f;

/// This near to having its back straight to the camera, a chicken keeps looking over the same shoulder.
constexpr float kUndecidedAngle = 165;

}  // namespace

void ShowFace::Describe(Engine::Fields& fields) {
    fields.Required("body", body);
    fields.Required("head", head);
    fields("headShare", headShare);
    fields("waitingAngle", waitingAngle);
    fields("carriedAngle", carriedAngle);
    fields("patience", patience);
}

void ShowFace::Start() {
    if (!Owner().GetComponentInParent<Engine::CanvasSurface>()) {
        camera_ = Engine::Scenes::FindWithTag("MainCamera");
    }
    standingSeconds_ = patience;
}

void ShowFace::LateUpdate() {
    if (!camera_) {
        return;
    }
    // The names of the animator states begin with these.
    const std::string_view state = CurrentState();
    standingSeconds_ = state.starts_with("Idle") ? standingSeconds_ + Engine::Time::DeltaTime() : 0;

    const float angle = AngleFromCamera();
    float shown = angle;
    if (state.starts_with("Waving")) {
        shown = std::clamp(angle, -carriedAngle, carriedAngle);
    } else if (standingSeconds_ >= patience) {
        shown = std::clamp(angle, -waitingAngle, waitingAngle);
    }
    bodyTurn_ = std::lerp(bodyTurn_, shown - angle, kEasing);
    headTurn_ = std::lerp(headTurn_, -headShare * std::clamp(shown, -waitingAngle, waitingAngle), kEasing);
    body->SetLocalRotation(Engine::FromEuler({0, bodyTurn_, 0}));
    head->SetLocalRotation(Engine::FromEuler({0, headTurn_, 0}));
}

std::string_view ShowFace::CurrentState() {
    // Components are only ever added after the others, so a living animator stays the first one.
    if (!*animator_) {
        *animator_ = Owner().GetComponent<Engine::Animator>();
    }
    return *animator_ ? (*animator_)->CurrentState() : std::string_view();
}

float ShowFace::AngleFromCamera() {
    const float angle = std::remainder(Engine::Yaw(Owner().Forward()) - Engine::Yaw(-camera_->Forward()), 360.0f);
    if (std::abs(angle) < kUndecidedAngle) {
        side_ = std::copysign(1.0f, angle);
        return angle;
    }

    // One that never faced the camera looks towards the middle of the picture.
    if (side_ == 0) {
        side_ = Owner().Position().x > camera_->Position().x ? 1 : -1;
    }
    return angle * side_ > 0 ? angle : angle + 360 * side_;
}

}  // namespace Kivo
