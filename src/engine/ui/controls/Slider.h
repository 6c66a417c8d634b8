#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A value from 0 to 1, set by touching anywhere along the widget.
class Slider final : public Selectable, public DragHandler {
public:
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamps, and tells the listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override { ShowValue(); }

    /// The stretch that the middle of the knob travels.
    float Travel() const;
    void Follow(const PointerEvent& event);
    void ShowValue() const;

    float value_ = 0;
    Handle<Image> fill_;
    Handle<RectTransform> knob_;  ///< A centred child.
};

}  // namespace Engine
