#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Pointer.h"
#include "framework/Names.h"

// One finger turns a model by a degree a pixel, and two fingers pinch it, never down to less than 0.3.

namespace Kivo {

/// Turns and scales its own object by the raw touches.
class ScaleAndRotate final : public Engine::Behaviour {
    void Update() override;

    Vec2 oldTouch1_{0};
    Vec2 oldTouch2_{0};
};

/// Turns and scales `target` by the drags on its widget. A third finger is ignored.
class UIRotateAndScale final : public Engine::Component, public Engine::DragHandler {
public:
    Handle<GameObject> target;

    /// Both do nothing without a target.
    void SetRotate(float degrees) const;
    void SetScale(float pixels) const;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override { pointers_.erase(event.pointerId); }
    void Describe(Engine::Fields& fields) override { fields("target", target); }

private:
    OrderedMap<int, Vec2> pointers_;  ///< The last position of each tracked finger.
};

}  // namespace Kivo
