#pragma once

#include <string>

#include "view/widgets/WorldWidget.h"

// The two faces of the template "countdown_item". Each is created with the object that it follows.

namespace Kivo {

/// A clock that fills as something ripens.
struct UIUnitCountDownComponent final : WorldWidget, IAwake<Handle<GameObject>> {};

namespace UIUnitCountDownComponentSystem {

/// From 0 to 1.
void SetValue(const UIUnitCountDownComponent& self, float value);
void Show(const UIUnitCountDownComponent& self, float value);
void Hide(const UIUnitCountDownComponent& self);

}  // namespace UIUnitCountDownComponentSystem

/// A bubble with the picture of what is ready; created with that sprite's path too.
struct UIUnitTopIconComponent final : WorldWidget, IAwake<Handle<GameObject>, std::string> {};

namespace UIUnitTopIconComponentSystem {

/// A missing sprite is a warning, and leaves the picture as it was.
void SetIcon(const UIUnitTopIconComponent& self, std::string_view resPath);
void Show(const UIUnitTopIconComponent& self, std::string_view resPath);
void Hide(const UIUnitTopIconComponent& self);

}  // namespace UIUnitTopIconComponentSystem

void RegisterCountDown(TypeList& types);

}  // namespace Kivo
