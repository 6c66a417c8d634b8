/*
 * Switches toggles and keeps those of a group exclusive. A toggle that goes on updates its own
 * children first, then has the group switch the others off. The group stores no list: it searches
 * the whole tree from the topmost ancestor each time, so membership rests on the toggle's `group`
 * handle alone.
 */
#include "engine/ui/controls/Toggle.h"

namespace Engine {

std::vector<Handle<Toggle>> ToggleGroup::Members() const {
    Handle<GameObject> top = Owner();
    while (top->Parent()) {
        top = top->Parent();
    }
    std::vector<Handle<Toggle>> members = top->GetComponentsInChildren<Toggle>();
    std::erase_if(members, [this](const Handle<Toggle>& toggle) { return toggle->group != this; });
    return members;
}

std::vector<Handle<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Handle<Toggle>> toggles = Members();
    std::erase_if(toggles, [](const Handle<Toggle>& toggle) { return !toggle->IsActive() || !toggle->IsOn(); });
    return toggles;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) const {
    for (const Handle<Toggle>& other : Members()) {
        // Listeners run inside this loop and may destroy a toggle further on in the list, hence
        // the check of the handle.
        if (other && other != &toggle) {
            // Switching off never calls the group, so this cannot recurse.
            other->SetOn(false);
        }
    }
}

void Toggle::SetOn(bool on) {
    if (on != isOn_) {
        SetOnWithoutNotify(on);
        // Comes last: when a tab replaces another, the old tab's listeners hear false before the
        // new tab's hear true.
        onValueChanged.Emit(on);
    }
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowValue();
    if (on && group) {
        group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // Applies to taps only; code can still switch the last toggle off through `SetOn`.
    const bool mustStayOn = isOn_ && group && !group->allowSwitchOff;
    if (IsUsable() && !mustStayOn) {
        SetOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Toggle::ShowValue() const {
    if (whenOn_) {
        whenOn_->SetActive(isOn_);
    }
    if (whenOff_) {
        whenOff_->SetActive(!isOn_);
    }
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn_);
    fields("group", group);
    fields("whenOn", whenOn_);
    fields("whenOff", whenOff_);
}

}  // namespace Engine
