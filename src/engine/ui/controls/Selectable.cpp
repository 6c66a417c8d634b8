/*
 * Turns pointer events and the interactable flag into one of three states, and derives the look
 * from that state and the time since the last press or release. The handlers store the held flag,
 * then `CurrentState` feeds `ShowState`, which swaps the sprite and stamps the time. `CurrentLook`
 * changes nothing, so it can be asked for at any moment. A state passed straight to `ShowState`
 * lasts until the held or interactable flag is next set.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/Time.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState(CurrentState());
}

void Selectable::OnEnable() {
    SetHeld(false);
    // Comes after `SetHeld`, which stamps a release if the widget was last shown pressed. Without
    // the reset it would reappear in mid-release.
    pressChangedAt_.reset();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    SetHeld(true);
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    SetHeld(false);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    SetHeld(false);
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    SetHeld(true);
}

void Selectable::SetHeld(bool held) {
    isHeld_ = held;
    ShowState(CurrentState());
}

Selectable::State Selectable::CurrentState() const {
    // Disabled wins over held, but the held flag survives, so enabling a widget that is still held
    // shows it pressed.
    if (!interactable_) {
        return State::Disabled;
    }
    return isHeld_ ? State::Pressed : State::Normal;
}

void Selectable::ShowState(State state) {
    // Going between Normal and Disabled keeps the old stamp, so a release under way plays on.
    if ((state == State::Pressed) != (shown_ == State::Pressed)) {
        pressChangedAt_ = Time::UnscaledTime();
    }
    shown_ = state;

    if (const Handle<Image> image = Owner().GetComponent<Image>()) {
        const Ref<Sprite> special = state == State::Pressed ? pressedSprite_ : disabledSprite_;
        image->SetOverrideSprite(state == State::Normal ? nullptr : special);
    }
}

float Selectable::CurrentScale() const {
    if (!pressChangedAt_) {
        return 1;
    }
    const auto elapsed = static_cast<float>(Time::UnscaledTime() - *pressChangedAt_);
    if (shown_ == State::Pressed) {
        return std::lerp(1.0f, feel_.scale, Clamp01(elapsed / feel_.pressSeconds));
    }

    // The first half goes from the pressed scale to the rebound, the second from there to 1. With
    // scale 0.9 and rebound 1.1, a quarter of the time gives `halves` 0.5 and scale 1.0, and half
    // of it gives 1.1.
    const float halves = 2 * Clamp01(elapsed / feel_.releaseSeconds);
    return halves < 1 ? std::lerp(feel_.scale, feel_.rebound, halves) : std::lerp(feel_.rebound, 1.0f, halves - 1);
}

Flourish::Look Selectable::CurrentLook() const {
    return {.scale = CurrentScale(),
            .alpha = shown_ == State::Disabled ? disabledAlpha_ : 1,
            .childOffset = {0, shown_ == State::Pressed ? -feel_.drop : 0}};
}

void Selectable::Feel::Describe(Fields& fields) {
    fields("scale", scale);
    fields("drop", drop);
    fields("pressSeconds", pressSeconds);
    fields("rebound", rebound);
    fields("releaseSeconds", releaseSeconds);
    // `CurrentScale` divides by both times.
    if (fields.IsReading() && (pressSeconds <= 0 || releaseSeconds <= 0)) {
        fields.Fail("expected times above zero");
    }
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable_);
    fields("pressedSprite", pressedSprite_);
    fields("disabledSprite", disabledSprite_);
    fields("disabledAlpha", disabledAlpha_);
    fields("feel", feel_);
}

}  // namespace Engine
