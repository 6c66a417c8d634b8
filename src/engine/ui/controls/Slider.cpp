/*
 * Maps a pointer position to a value from 0 to 1, and that value to the places of the knob and the
 * fill. Presses and drags both pass through `Follow` into `SetValue`. The widgets are moved only
 * in `LateUpdate`, whatever set the value.
 */
#include "engine/ui/controls/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) {
        onValueChanged.Emit(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // A stored NaN would differ even from itself, so `SetValue` would notify every time.
    value_ = std::isnan(value) ? 0 : Clamp01(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Follow(event);
}

float Slider::Travel() const {
    return Owner().GetComponent<RectTransform>()->Size().x - knob_->Size().x;
}

void Slider::Follow(const PointerEvent& event) {
    if (IsUsable()) {
        const RectTransform& rect = *Owner().GetComponent<RectTransform>();
        // With a width of 200 and a knob of 40, the travel is 160, and a touch 40 right of the
        // centre gives 0.75.
        SetValue(0.5f + (rect.ScreenToLocal(event.position).x - rect.LocalRect().Center().x) / Travel());
    }
}

void Slider::ShowValue() const {
    const float knobX = (value_ - 0.5f) * Travel();
    knob_->SetAnchoredPosition({knobX, knob_->AnchoredPosition().y});
    // The fill ends under the middle of the knob.
    fill_->SetFillAmount(0.5f + knobX / (Travel() + knob_->Size().x));
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value_);
    fields("fill", fill_);
    fields("knob", knob_);
}

}  // namespace Engine
