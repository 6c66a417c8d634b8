/*
 * Turns a click into a signal, or forwards it to another button, which then checks its own
 * usability.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::Click() {
    if (!IsUsable()) {
        return;
    }
    if (standsFor_) {
        standsFor_->Click();
    } else {
        onClick.Emit();
    }
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("standsFor", standsFor_);
}

}  // namespace Engine
