/*
 * Turns touches on the farm into hook calls, camera panning and the carrying of objects. A press
 * casts a ray and remembers the object it hits; the drag events then update the ground speed or
 * move that object, and the release calls the closing hooks. Update does what must go on between
 * pointer events: the pan that fades out and the scrolling at the edge. All of it works on press_,
 * which belongs to one finger from press to release.
 */
#include "ui/home/UIHomeGesture.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/UI.h"
#include "game/world/WorldEvents.h"

namespace Kivo {
namespace {

using Engine::PointerEvent;
using Engine::Ray;
namespace Time = Engine::Time;

constexpr float kFarthestHit = 10'000;
constexpr float kCarryHeight = 0.4f;
constexpr float kSmoothTime = 0.1f;
constexpr float kPanGain = 4;
constexpr float kEdgeScrollSpeed = 4;  ///< World units a second.

Ray RayThrough(Vec2 screenPoint) {
    return Engine::Camera::Main()->ScreenPointToRay(screenPoint);
}

Vec3 GroundPoint(Vec2 screenPoint, float height = 0) {
    const Ray ray = RayThrough(screenPoint);
    // Solves the ray for the given height: from y 10 with a direction of y -0.5, the ground is at
    // 20 and height 0.4 at 19.2 along the ray. The ray must not run level, or the divisor is zero.
    return ray.At((height - ray.origin.y) / ray.direction.y);
}

Handle<UnitBehaviour> HitTest(const Ray& ray) {
    // Air walls are left out, so they cannot cover what lies behind them. An object without hooks
    // gives an empty handle, and dragging it pans the camera.
    const auto hit = Engine::Physics::Raycast(ray, kFarthestHit, ~Engine::LayerMask(Engine::Layer::AirWall));
    if (!hit) {
        Log::Debug("not raycast 1");
        return nullptr;
    }

    const GameObject& object = hit->collider->Owner();
    const Handle<UnitBehaviour> hooks = object.GetComponent<UnitBehaviour>();
    if (hooks) {
        Log::Debug("racast: {} {} {}", hooks->OnClick != nullptr, hooks->OnBeginDrag != nullptr,
                   hooks->OnDrag != nullptr);
    } else {
        Log::Debug("not reycast 2");
    }
    Log::Debug("racast: {}", object.name);
    return hooks;
}

/// An earlier hook of the same release may have destroyed the object.
void Call(const Handle<UnitBehaviour>& object, UnitBehaviour::RayCallback UnitBehaviour::* hook, Vec2 screenPoint) {
    if (object && (*object).*hook) {
        ((*object).*hook)(RayThrough(screenPoint));
    }
}

void MoveCamera(Vec3 velocity) {
    Game::EventSystem().Publish(Events::TouchDragScreen{velocity * Time::DeltaTime()});
}

struct UIHomeGestureComponentAwakeSystem final : AwakeSystem<UIHomeGestureComponent> {
    void Awake(UIHomeGestureComponent& self) override {
        self.UI = ScreenKeys(self).Require("gesture");
        self.UI->AddComponent<UIHomeGestureBehaviour>();
    }
};

}  // namespace

void UIHomeGestureBehaviour::OnPointerDown(const PointerEvent& event) {
    // A pointer of -1 means that no finger is followed. Further fingers are ignored until the
    // first is released.
    if (press_.pointer != -1 || !Engine::Camera::Main()) {
        return;
    }
    press_ = {.pointer = event.pointerId, .current = HitTest(RayThrough(event.position))};
    Call(press_.current, &UnitBehaviour::OnDown, event.position);
}

void UIHomeGestureBehaviour::OnBeginDrag(const PointerEvent& event) {
    if (event.pointerId != press_.pointer) {
        return;
    }
    press_.dragState = DragState::Begin;
    press_.lastPos = GroundPoint(event.position);
    press_.lastDragPos = event.position;
    // Set one tick back, so that a first OnDrag at the same game time does not divide by zero.
    press_.lastTime = Time::GameTime() - Time::kTickSeconds;
    Call(press_.current, &UnitBehaviour::OnBeginDrag, event.position);
}

void UIHomeGestureBehaviour::OnDrag(const PointerEvent& event) {
    if (event.pointerId != press_.pointer) {
        return;
    }
    const Vec3 point = GroundPoint(event.position);
    const Vec3 delta = point - std::exchange(press_.lastPos, point);
    const auto elapsed = static_cast<float>(Time::GameTime() - std::exchange(press_.lastTime, Time::GameTime()));
    const bool isFirstStep = std::exchange(press_.dragState, DragState::Drag) == DragState::Begin;
    // The first step has no earlier speed to blend with. Later ones weigh the old speed as 0.1 s
    // of movement: a speed of 2 and a step of 0.1 in 0.02 s give (0.2 + 0.1) / 0.12 = 2.5.
    press_.speed = isFirstStep ? delta / elapsed : (press_.speed * kSmoothTime + delta) / (elapsed + kSmoothTime);

    if (IsCarrying()) {
        OnDragUnit(event.position);
    }
}

void UIHomeGestureBehaviour::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != press_.pointer) {
        return;
    }
    // The state is cleared before the hooks run, so they find no press in progress. A press that
    // was dragged gets OnEndDrag and OnUp but no OnClick.
    const Press press = std::exchange(press_, {});
    const bool wasDragged = press.dragState != DragState::None;
    if (wasDragged) {
        Call(press.current, &UnitBehaviour::OnEndDrag, event.position);
    }
    Call(press.current, &UnitBehaviour::OnUp, event.position);
    if (!wasDragged) {
        Call(press.current, &UnitBehaviour::OnClick, event.position);
    }
}

Engine::Rect UIHomeGestureBehaviour::ScreenRect(std::string_view key) const {
    return KeysOf(Owner()).Require<Engine::RectTransform>(key)->ScreenRect();
}

void UIHomeGestureBehaviour::OnDragUnit(Vec2 position) {
    const Engine::Rect dragArea = ScreenRect("rect1");
    const Engine::Rect releaseArea = ScreenRect("rect2");
    const float x = position.x;
    const float lastX = std::exchange(press_.lastDragPos, position).x;

    // Starting and stopping use different edges, so a finger trembling at one does not switch the
    // scrolling on and off. With "rect1" ending at 900 and "rect2" at 850, a move from 890 to 905
    // starts it, 870 keeps it and 840 ends it. Only a crossing starts it, not merely being
    // outside.
    AutoDrag& scroll = press_.autoDrag;
    if (scroll == AutoDrag::Right) {
        scroll = x < releaseArea.max.x ? AutoDrag::None : scroll;
    } else if (x >= dragArea.max.x && lastX < dragArea.max.x) {
        scroll = AutoDrag::Right;
    } else if (x <= dragArea.min.x && lastX > dragArea.min.x) {
        scroll = AutoDrag::Left;
    } else if (x > releaseArea.min.x) {
        scroll = AutoDrag::None;
    }
    PlaceUnit();
}

void UIHomeGestureBehaviour::PlaceUnit() const {
    const Engine::Rect dragArea = ScreenRect("rect1");
    const Vec2 point(std::clamp(press_.lastDragPos.x, dragArea.min.x, dragArea.max.x), press_.lastDragPos.y);
    // Unlike the other hooks, OnDrag takes a world point instead of a ray, so it does not go
    // through Call. Callers must have checked IsCarrying.
    press_.current->OnDrag(GroundPoint(point, kCarryHeight));
}

void UIHomeGestureBehaviour::Update() {
    if (press_.dragState != DragState::Drag) {
        return;
    }
    if (!IsCarrying()) {
        // Full speed for half the smoothing time after the last movement, and none after all of it.
        const auto rested = static_cast<float>(Time::GameTime() - press_.lastTime);
        // After a rest of 0.075 s the clamped term is 0.5 and half the speed is left.
        MoveCamera(kPanGain * press_.speed * (1 - Engine::Clamp01(rested / (kSmoothTime / 2) - 1)));
    } else if (press_.autoDrag != AutoDrag::None) {
        // The sign is that of a drag, as in panning: at the left edge the ground is pulled to the
        // right. The object is then placed again, because a finger at rest sends no OnDrag.
        MoveCamera(Engine::kRight * (press_.autoDrag == AutoDrag::Left ? kEdgeScrollSpeed : -kEdgeScrollSpeed));
        PlaceUnit();
    }
}

void RegisterUIHomeGesture(TypeList& types) {
    types.Add<UIHomeGestureComponentAwakeSystem>();
}

}  // namespace Kivo
