/*
 * Routes the tick's input events to the components that handle them. A touch picks its targets
 * once, when it begins: the nearest press handler and the nearest drag handler at or above the
 * widget hit. They stay its targets wherever the finger goes, except that a drag can take the
 * press away. Keys, text and compositions go to the focused widget, which a press chooses, and
 * only while a touch could still reach it. Fingers, focus and click count share one state, so a
 * reset drops them together.
 */
#include "engine/ui/WidgetInput.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine::WidgetInput {
namespace {

/// How far a finger travels before it drags, as a fraction of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;
constexpr double kMultiClickSeconds = 0.3;

/// A finger that is down.
struct Pointer {
    PointerEvent event;
    Handle<GameObject> pressed;
    Handle<GameObject> dragged;
    // Starts true, so the first crossing that a pressed widget hears of is an exit.
    bool isInside = true;
    bool isDragging = false;
};

struct State {
    std::map<int, Pointer> pointers;
    Handle<GameObject> focused;
    Handle<GameObject> lastPressed;
    double lastPressTime = 0;
    int clickCount = 0;
};

State state;

// Returns the first match in component order. A disabled component counts as absent, so the search
// for a handler walks past it to the ancestors.
template <class T>
T* FindEnabled(const GameObject& object) {
    for (const Ref<Component>& component : object.ComponentList()) {
        if (T* match = component->As<T>(); match != nullptr && component->IsEnabled()) {
            return match;
        }
    }
    return nullptr;
}

/// `object` or its nearest ancestor that has a `Handler`.
template <class Handler>
Handle<GameObject> FindHandler(Handle<GameObject> object) {
    while (object && FindEnabled<Handler>(*object) == nullptr) {
        object = object->Parent();
    }
    return object;
}

/// Calls `method` on every enabled `Handler` of the object, shown or not.
template <class Handler, class Method, class... Args>
void Send(const Handle<GameObject> object, Method Handler::* method, const Args&... args) {
    if (!object) {
        return;
    }
    // Iterates over a copy, because a handler may add or remove components of this very object.
    // The checks run just before each call, so a component that an earlier handler disabled or
    // destroyed is skipped.
    for (const Ref<Component>& component : std::vector(object->ComponentList())) {
        Handler* handler = component->As<Handler>();
        if (handler != nullptr && component->IsEnabled() && !component->IsDestroyed()) {
            Guarded([&] { (handler->*method)(args...); });
        }
    }
}

// An object without a touch area, press handler or drag handler lets touches through to what lies
// behind it. A touch area can only enlarge the target, per axis and around the centre: a 40 by 100
// widget with a minSize of 88 by 88 catches touches in 88 by 100.
bool Catches(const GameObject& object, const RectTransform& rect, Vec2 point) {
    const TouchArea* area = FindEnabled<TouchArea>(object);
    if (area == nullptr && FindEnabled<PressHandler>(object) == nullptr &&
        FindEnabled<DragHandler>(object) == nullptr) {
        return false;
    }
    const Rect own = rect.PlacedRect();
    const Vec2 reach = glm::max(own.Size(), area != nullptr ? area->minSize : Vec2(0)) * 0.5f;
    return Rect{own.Center() - reach, own.Center() + reach}.Contains(rect.ScreenToLocal(point));
}

// Searches depth first and from the last child back, so a later sibling wins over an earlier one
// and a child over its parent. A child may catch touches outside its parent's rectangle, unless
// the parent has a mask. A hidden object, or a group that does not block touches, rules out its
// whole subtree.
GameObject* FindTopmost(GameObject& object, Vec2 point) {
    if (!object.IsActiveSelf()) {
        return nullptr;
    }
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object); group != nullptr && !group->blocksTouches) {
        return nullptr;
    }
    const RectTransform* rect = object.FindComponent<RectTransform>();
    if (rect != nullptr && FindEnabled<Mask>(object) != nullptr && !rect->ContainsScreenPoint(point)) {
        return nullptr;
    }

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (GameObject* hit = FindTopmost(*object.ChildList()[i], point)) {
            return hit;
        }
    }
    return rect != nullptr && Catches(object, *rect, point) ? &object : nullptr;
}

// Repeats the hit test at the finger's present position, so a widget that has since been covered
// by another control no longer counts as under the finger.
bool IsOverPressed(const Pointer& pointer) {
    return pointer.pressed && FindHandler<PressHandler>(HitTest(pointer.event.position)) == pointer.pressed;
}

int CountClick(const Handle<GameObject>& pressed) {
    const double now = Time::UnscaledTime();
    const bool repeats = pressed == state.lastPressed && now - state.lastPressTime < kMultiClickSeconds;
    state.lastPressed = pressed;
    state.lastPressTime = now;
    state.clickCount = repeats ? state.clickCount + 1 : 1;
    return state.clickCount;
}

void Press(int id, Vec2 position) {
    const Handle<GameObject> hit = HitTest(position);
    Pointer& pointer = state.pointers[id];
    pointer = {.pressed = FindHandler<PressHandler>(hit), .dragged = FindHandler<DragHandler>(hit)};
    pointer.event = {
        .pointerId = id, .position = position, .pressPosition = position, .clickCount = CountClick(pointer.pressed)};

    // Focus moves before the press is told. An input field that loses it clears the typing area,
    // and one that is pressed sets its own, so the other order would wipe the new area. A press on
    // nothing empties the focus.
    SetFocus(pointer.pressed);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged, &DragHandler::OnPossibleDrag, pointer.event);
}

// The distance is measured from where the press began, so slow movement adds up. On a 1080 by 1920
// screen the threshold is 21.6.
void BeginDragIfFar(Pointer& pointer) {
    const float threshold = kDragThreshold * std::min(Screen::Size().x, Screen::Size().y);
    if (!pointer.dragged || glm::distance(pointer.event.position, pointer.event.pressPosition) < threshold) {
        return;
    }
    pointer.isDragging = true;
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
    // When another object takes the drag, such as a list around a button, the pressed one gets its
    // pointer-up now and is forgotten, so no click follows. An object that is both keeps the press
    // until the release.
    if (pointer.pressed != pointer.dragged) {
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    }
}

void Move(Pointer& pointer, Vec2 position) {
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    // The delta is stored before this return, so a finger that is lifted without moving ends its
    // drag with a delta of zero.
    if (pointer.event.delta == Vec2(0)) {
        return;
    }

    if (IsOverPressed(pointer) != pointer.isInside) {
        pointer.isInside = !pointer.isInside;
        const auto crossing = pointer.isInside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit;
        Send(pointer.pressed, crossing, pointer.event);
    }
    if (!pointer.isDragging) {
        BeginDragIfFar(pointer);
    }
    // Not an else branch: the move that starts a drag also delivers its first step.
    if (pointer.isDragging) {
        Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
    }
}

void Release(const Pointer& pointer) {
    // Decided before the pointer-up goes out, since that handler may move or hide widgets and so
    // change the hit test.
    const bool clicks = !pointer.isDragging && IsOverPressed(pointer);
    Send(pointer.pressed, &PressHandler::OnPointerUp, pointer.event);
    if (clicks) {
        Send(pointer.pressed, &PressHandler::OnPointerClick, pointer.event);
    }
    if (pointer.isDragging) {
        Send(pointer.dragged, &DragHandler::OnEndDrag, pointer.event);
    }
}

/// The focused widget, once one that is hidden or covered has lost the focus.
Handle<GameObject> KeyReceiver() {
    // Tests the centre of the widget on screen. One without a RectTransform cannot be tested and
    // loses the focus too.
    const Handle<RectTransform> rect = state.focused ? state.focused->GetComponent<RectTransform>() : nullptr;
    if (!rect || !Reaches(rect->ScreenRect().Center(), rect->Owner())) {
        SetFocus(nullptr);
    }
    return state.focused;
}

void Dispatch(const Input::FingerEvent& finger) {
    if (finger.phase == TouchPhase::Began) {
        Press(finger.id, finger.position);
        return;
    }
    // A finger that is not in the map is ignored until it begins again, as happens to those still
    // down after a reset.
    const auto found = state.pointers.find(finger.id);
    if (found == state.pointers.end()) {
        return;
    }
    // Runs for the final event as well, so the release is judged at the last position.
    Move(found->second, finger.position);
    if (finger.phase == TouchPhase::Ended) {
        // The entry leaves the map before the handlers run, so one that calls Reset does not
        // destroy the pointer in use.
        Release(state.pointers.extract(found).mapped());
    }
}

// The wheel follows the hit test, not the focus. A wheel handler alone does not catch a point; it
// is found at or above the widget that does.
void Dispatch(const Input::WheelEvent& wheel) {
    Send(FindHandler<WheelHandler>(HitTest(wheel.position)), &WheelHandler::OnWheel, wheel.notches);
}

void Dispatch(const Input::KeyEvent& pressed) {
    if (pressed.key == Key::Enter) {
        Send(KeyReceiver(), &FocusHandler::OnSubmit);
    } else {
        Send(KeyReceiver(), &FocusHandler::OnKey, pressed.key);
    }
}

void Dispatch(const Input::TextEvent& typed) {
    Send(KeyReceiver(), &FocusHandler::OnText, typed.text);
}

void Dispatch(const Input::CompositionEvent& composed) {
    Send(KeyReceiver(), &FocusHandler::OnComposition, composed.text);
}

}  // namespace

void Update() {
    for (const Input::Event& event : Input::Events()) {
        std::visit([](const auto& each) { Dispatch(each); }, event);
    }
}

void Reset() {
    state = {};
}

Handle<GameObject> HitTest(Vec2 point) {
    const std::vector<Handle<Canvas>> canvases = Canvas::OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* hit = FindTopmost((*canvas)->Owner(), point)) {
            return hit;
        }
    }
    return nullptr;
}

bool Reaches(Vec2 point, const GameObject& widget) {
    const Handle<GameObject> hit = HitTest(point);
    if (!hit || !widget.IsActiveInHierarchy()) {
        return false;
    }
    // Accepts a label inside a button, where the hit is the button, but not a widget whose nearest
    // press handler is some other control in between.
    const bool isPartOfHit = widget.IsChildOf(*hit) && FindHandler<PressHandler>(widget.Find(".")) == hit;
    return hit->IsChildOf(widget) || isPartOfHit;
}

Handle<GameObject> Focused() {
    return state.focused;
}

void SetFocus(const Handle<GameObject>& widget) {
    if (widget != state.focused) {
        // The new focus is stored before the old widget is told, so its handler already sees the
        // new one and may change it again. Nothing is sent to the widget that gains it.
        Send(std::exchange(state.focused, widget), &FocusHandler::OnFocusLost);
    }
}

}  // namespace Engine::WidgetInput
