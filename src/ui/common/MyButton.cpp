/*
 * Turns pointer, submit and frame events into clicks, double clicks, releases and long presses. A
 * press is timed through pressedAt_, and isConsumed_ silences the click that would follow a used
 * press until the next pointer down.
 */
#include "ui/common/MyButton.h"

namespace Kivo {

void MyButton::Press() const {
    if (IsInteractable()) {
        onClick.Emit();
    }
}

void MyButton::ConsumePress() {
    pressedAt_.reset();
    isConsumed_ = true;
}

void MyButton::OnPointerDown(const Engine::PointerEvent& event) {
    Selectable::OnPointerDown(event);
    pressedAt_ = Engine::Time::GameTime();
    isConsumed_ = false;
}

void MyButton::OnPointerUp(const Engine::PointerEvent& event) {
    Selectable::OnPointerUp(event);
    pressedAt_.reset();
    onClickUp.Emit();
}

// Leaving the button stops the timing, and coming back does not restart it.
void MyButton::OnPointerExit(const Engine::PointerEvent& event) {
    Selectable::OnPointerExit(event);
    pressedAt_.reset();
}

void MyButton::OnPointerClick(const Engine::PointerEvent& event) {
    if (isConsumed_) {
        return;
    }
    if (event.clickCount == 1) {
        onClick.Emit();
    } else if (event.clickCount == 2) {
        onDoubleClick.Emit();
    }
}

void MyButton::OnSubmit() {
    Press();
    // Asked after Press, since a listener may have just disabled the button.
    if (IsUsable()) {
        ShowState(State::Pressed);
        submittedAt_ = Engine::Time::UnscaledTime();
    }
}

void MyButton::Update() {
    OnFinishSubmit();
    CheckIsLongPress();
}

void MyButton::CheckIsLongPress() {
    if (pressedAt_ && Engine::Time::GameTime() > *pressedAt_ + longPressTime_) {
        // Clears pressedAt_ before the signal, so the next frame cannot report the same press
        // again.
        ConsumePress();
        onLongPress.Emit();
    }
}

void MyButton::OnFinishSubmit() {
    // Unscaled time lets the pressed look fade during a pause too.
    if (submittedAt_ && Engine::Time::UnscaledTime() >= *submittedAt_ + FadeDuration()) {
        submittedAt_.reset();
        ShowState(CurrentState());
    }
}

void MyButton::Describe(Engine::Fields& fields) {
    Selectable::Describe(fields);
    fields("longPressTime", longPressTime_);
}

}  // namespace Kivo
