#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;  ///< A tap on the toggle that is on may leave none on.

    /// Those that are shown and on.
    std::vector<Handle<Toggle>> ActiveToggles() const;

    /// Switches all toggles of the group off but `toggle`.
    void NotifyToggleOn(const Toggle& toggle) const;

    void Describe(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

private:
    std::vector<Handle<Toggle>> Members() const;
};

/// A switch or a tab. It shows one child while it is on and another while it is off.
class Toggle final : public Selectable {
public:
    Signal<bool> onValueChanged;
    Handle<ToggleGroup> group;

    bool IsOn() const { return isOn_; }
    /// Tells the listeners when the value changes.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void ShowValue() const;

    bool isOn_ = false;
    Handle<GameObject> whenOn_;
    Handle<GameObject> whenOff_;
};

}  // namespace Engine
