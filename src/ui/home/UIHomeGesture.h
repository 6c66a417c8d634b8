#pragma once

#include "engine/ui/Pointer.h"
#include "framework/Game.h"
#include "view/unit/UnitBehaviour.h"

namespace Kivo {

/// Makes the home screen's "gesture" object take the touches on the farm.
struct UIHomeGestureComponent final : Entity, IAwake<> {
    Handle<GameObject> UI;
};

/// Follows one finger at a time. It calls the hooks of the object that the finger pressed, pans the camera when that
/// object cannot be carried, and scrolls sideways while one is carried against the edge of the screen.
///
/// The collector beside it holds two rectangles: a carried object stays within "rect1", and leaving it starts the
/// scrolling; coming back into "rect2" ends it.
class UIHomeGestureBehaviour final : public Engine::Behaviour, public Engine::PressHandler, public Engine::DragHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    enum class DragState { None, Begin, Drag };
    enum class AutoDrag { None, Left, Right };

    struct Press {
        int pointer = -1;
        Handle<UnitBehaviour> current;  ///< Turns empty when the object dies under the finger.
        DragState dragState = DragState::None;
        AutoDrag autoDrag = AutoDrag::None;
        Vec2 lastDragPos{0};  ///< On the screen.
        Vec3 lastPos{0};      ///< On the ground.
        Vec3 speed{0};        ///< Of that ground point, smoothed; world units a second.
        double lastTime = 0;
    };

    void Update() override;

    bool IsCarrying() const { return press_.current && press_.current->OnDrag; }
    Engine::Rect ScreenRect(std::string_view key) const;
    void OnDragUnit(Vec2 position);
    void PlaceUnit() const;

    Press press_;
};

void RegisterUIHomeGesture(TypeList& types);

}  // namespace Kivo
