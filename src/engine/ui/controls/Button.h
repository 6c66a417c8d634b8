#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button final : public Selectable {
public:
    Signal<> onClick;

    /// What a tap does: tells the listeners, unless the button is hidden or not interactable.
    void Click();

    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
    void Describe(Fields& fields) override;

private:
    Handle<Button> standsFor_;  ///< Clicked in its place: the dim behind a popup stands for the close button.
};

}  // namespace Engine
