#pragma once

// Everything that the code of a screen needs.

#include "engine/scene/ReferenceCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Writes into the widget's own text, or the first one below it.
void SetText(const Handle<GameObject>& widget, std::string text);
/// The same for a number, in plain decimal.
void SetText(const Handle<GameObject>& widget, int64_t number);

/// Adds a listener to the widget's button.
ListenerId OnClick(const Handle<GameObject>& widget, std::function<void()> listener);

/// A listener that calls `action(owner)`, and keeps `owner` alive for the call but no longer.
template <std::derived_from<RefCounted> Owner, std::invocable<Owner&> Action>
std::function<void()> Bound(Owner& owner, Action action) {
    static_assert(std::is_void_v<std::invoke_result_t<Action, Owner&>>, "start a task from a plain function");
    return [weak = Weak<Owner>(owner), action] {
        if (const Ref<Owner> alive = weak.Lock()) {
            action(*alive);
        }
    };
}

/// Adds such a listener to the widget's button.
///     OnClick(self.ConfirmButton, self, OnConfirm);
template <std::derived_from<RefCounted> Owner, std::invocable<Owner&> Action>
ListenerId OnClick(const Handle<GameObject>& widget, Owner& owner, Action action) {
    return OnClick(widget, Bound(owner, action));
}

/// The steps that the runtime takes for widgets.
namespace Widgets {

/// Registers the components, and the loaders of sprites and fonts.
void Register();

/// Takes the tick's input and hands it to the widgets.
void HandleInput();

void LayOutScreens();
void Reset();

}  // namespace Widgets
}  // namespace Engine
