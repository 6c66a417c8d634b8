#pragma once

#include "engine/scene/GameObject.h"

/// Puts widgets in their places. Screen canvases are laid out at the end of every tick, world canvases when drawn. A
/// change to a screen's widgets after a tick shows in its picture from the next tick on, or once this is called.
namespace Engine::Layout {

enum class Scope { Shown, HiddenToo };

/// Lays out, at once, the whole canvas that `widget` is on. Call it to read sizes right after changing a list.
void Rebuild(GameObject& widget, Scope scope = Scope::Shown);

}  // namespace Engine::Layout
