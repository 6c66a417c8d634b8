#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "game/unit/Unit.h"

namespace Kivo {

/// A component that owns a widget on the farm's world canvas, from its awake to its destroy hook.
struct WorldWidget : Entity, IUpdate, IDestroy {
    Handle<GameObject> ui;
    Handle<GameObject> target;  ///< What it follows.
};

namespace WorldWidgetSystem {

/// Copies the template that `StaticObjects` keeps under `templateKey`, and shows the copy.
void Create(WorldWidget& self, std::string_view templateKey, const Handle<GameObject>& target);

/// Puts the widget on its target, facing the camera.
void FaceCameraAtTarget(const WorldWidget& self);

/// Where the widgets of a component of a unit anchor.
Handle<GameObject> GetTop(const Entity& unitComponent);

/// The destroy hook of each kind.
template <std::derived_from<WorldWidget> Widget>
struct DestroyWidget : DestroySystem<Widget> {
    void Destroy(Widget& self) override { Engine::Destroy(self.ui); }
};

}  // namespace WorldWidgetSystem
}  // namespace Kivo
