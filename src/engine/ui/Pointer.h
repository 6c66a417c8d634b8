#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// The interfaces through which a component hears of fingers and keys.
///
/// A widget catches touches when one of its components handles presses or drags, or is a `TouchArea`; pictures and
/// texts never do. A press goes to the topmost widget under the finger or to its nearest ancestor that handles presses,
/// and a drag likewise. Both stay with that object until the finger lifts, even when it is hidden or moved elsewhere.
namespace Engine {

struct PointerEvent {
    int pointerId = 0;  ///< Never negative.
    Vec2 position;      ///< Screen pixels from the bottom left.
    Vec2 delta;         ///< Since this pointer's previous event.
    Vec2 pressPosition;
    int clickCount = 1;  ///< 2 for the second of two quick presses on one widget, and so on.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Before the click and the end of the drag. Also when another object takes the finger over for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger has slid off the widget, or back onto it.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    /// The finger has lifted from the widget that it pressed, without dragging anything.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// A finger has come down that may go on to drag this object.
    virtual void OnPossibleDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Keys go to the widget that was pressed last, for as long as it is shown and nothing covers it.
class FocusHandler {
public:
    /// The enter key.
    virtual void OnSubmit() {}
    virtual void OnKey(Key /*key*/) {}
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnComposition(std::string_view /*text*/) {}
    virtual void OnFocusLost() {}

protected:
    ~FocusHandler() = default;
};

/// Makes its widget catch touches, so that they do not reach what lies under it.
class TouchArea final : public Component {
public:
    Vec2 minSize;  ///< A smaller widget catches touches as if it were this big.

    void Describe(Fields& fields) override { fields("minSize", minSize); }
};

}  // namespace Engine
