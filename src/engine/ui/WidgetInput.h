#pragma once

#include "engine/scene/GameObject.h"

/// Hands the tick's input to the widgets of the screen canvases, by the rules in Pointer.h.
namespace Engine::WidgetInput {

void Update();

/// Forgets the fingers that are down and the focus.
void Reset();

/// The topmost widget that catches a touch at this screen point; empty when none does.
Handle<GameObject> HitTest(Vec2 point);

/// True when a touch at `point` lands on `widget`, on something below it, or on the control that it is a part of.
bool Reaches(Vec2 point, const GameObject& widget);

/// The widget that gets the keys.
Handle<GameObject> Focused();
void SetFocus(const Handle<GameObject>& widget);

}  // namespace Engine::WidgetInput
