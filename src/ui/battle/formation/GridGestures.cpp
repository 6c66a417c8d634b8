/*
 * Lets one finger carry a unit across the battle grid and reports each stage as an event. A press
 * on an occupied cell takes hold of its unit, dragging publishes its moves along the ground, and
 * the release publishes the drop, if there was a drag, and then the touch's end. The hold lives in
 * current_, pointer_ and lastPos_, which Release clears together. The package variant overrides
 * the hooks for carrying, dropping and releasing.
 */
#include "ui/battle/formation/GridGestures.h"

#include "game/battle/grid/UnitDrag.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/formation/FormationEvents.h"
#include "ui/battle/formation/UIPackage.h"

namespace Kivo {
namespace {

using MapTriggerComponentSystem::RaycastGridPos;

/// Where the ray meets the height 0. The battle's cameras all look down on it.
Vec3 GroundPoint(const Engine::Ray& ray) {
    // Solves origin.y + t * direction.y = 0 for t: from height 10 with direction.y at -0.5, t is
    // 20. The direction must not be level.
    return ray.At(-ray.origin.y / ray.direction.y);
}

template <class Owner, class Layer>
struct GestureAwakeSystem final : AwakeSystem<Owner> {
    void Awake(Owner& self) override {
        // The layer ignores presses until its Scene is set.
        ScreenKeys(self).Require("gesture")->template AddComponent<Layer>()->Scene = self.DomainScene();
    }
};

using UIBattleGestureComponentAwakeSystem = GestureAwakeSystem<UIBattleGestureComponent, UIBattleGestureBehaviour>;
using UIPackageGestureComponentAwakeSystem = GestureAwakeSystem<UIPackageGestureComponent, UIPackageGestureBeahviour>;

}  // namespace

Engine::Ray GetRay(Vec2 position) {
    return Engine::Camera::Main()->ScreenPointToRay(position);
}

void UIBattleGestureBehaviour::OnPointerDown(const Engine::PointerEvent& event) {
    if (IsAlive(current_) || !IsAlive(Scene)) {
        return;
    }
    const Engine::Ray ray = GetRay(event.position);
    const std::optional<GridHit> hit = RaycastGridPos(ray);
    const BattleMapComponent& map = *Scene->GetComponent<BattleMapComponent>();
    if (const Ref<Unit> unit = hit ? BattleMapComponentSystem::Unit(map, hit->GridPos) : nullptr) {
        // A unit that died while held no longer blocks a new press, but its pointer, last position
        // and preview may still be here. They go before the new hold begins.
        Release();
        current_ = unit;
        pointer_ = event.pointerId;
        Game::EventSystem().Publish(Events::BattleTouchDown{unit, ray});
    }
}

void UIBattleGestureBehaviour::OnBeginDrag(const Engine::PointerEvent& event) {
    if (IsHolding(event)) {
        // Starts from the press and not from where the drag was noticed, so the first delta covers
        // that gap too: pressed at x 2 and dragged to 2.5, it is 0.5.
        lastPos_ = GroundPoint(GetRay(event.pressPosition));
        Game::EventSystem().Publish(Events::BattleTouchBeginDrag{current_, GetRay(event.position)});
    }
}

void UIBattleGestureBehaviour::OnDrag(const Engine::PointerEvent& event) {
    if (IsHolding(event) && lastPos_) {
        const Engine::Ray ray = GetRay(event.position);
        const Vec3 delta = GroundPoint(ray) - *lastPos_;
        lastPos_ = GroundPoint(ray);
        Game::EventSystem().Publish(Events::BattleTouchDrag{current_, delta, RaycastGridPos(ray)});
        OnCarry(*current_, event.position);
    }
}

void UIBattleGestureBehaviour::OnPointerUp(const Engine::PointerEvent& event) {
    if (IsHolding(event)) {
        // Kept apart from current_, since handlers of the drop may end the hold before
        // BattleTouchUp is published.
        const Ref<Unit> unit = current_;
        if (lastPos_) {
            OnDrop(*unit, event.position);
        }
        Game::EventSystem().Publish(Events::BattleTouchUp{unit, GetRay(event.position)});
    }
    // IsHolding is false once the unit has died, but the finger's state has to be cleared even
    // then.
    if (pointer_ == event.pointerId) {
        Release();
    }
}

void UIBattleGestureBehaviour::OnDrop(Unit& unit, Vec2 position) {
    const Engine::Ray ray = GetRay(position);
    Game::EventSystem().Publish(Events::BattleTouchEndDrag{unit, ray, RaycastGridPos(ray)});
}

void UIBattleGestureBehaviour::OnDisable() {
    if (IsAlive(current_) && lastPos_) {
        // There is no finger position here, so OnDrop is bypassed and the event carries the unit
        // alone.
        Game::EventSystem().Publish(Events::BattleTouchEndDrag{current_});
    }
    Release();
}

void UIBattleGestureBehaviour::Release() {
    current_ = nullptr;
    pointer_.reset();
    lastPos_.reset();
    OnRelease();
}

UIPackageComponent& UIPackageGestureBeahviour::Package() const {
    return *UIBattleHomeUtility::GetPackageUI(Scene);
}

void UIPackageGestureBeahviour::OnCarry(Unit& unit, Vec2 position) {
    const UIPackageComponent& package = Package();
    if (!package.UI->ContainsScreenPoint(position)) {
        ClearPreview();
        return;
    }
    package.PreviewItemHolder->SetPosition(Vec3(position, 0));
    // Created once and kept while the finger stays over the package. An entry in PreviewItemHolder
    // also keeps GridItemLongPressEvent from lifting another.
    if (!preview_) {
        preview_ =
            UIPackageComponentSystem::CreateGridItem(package, unit, package.PreviewItemHolder, GridItemState::Normal);
    }
}

void UIPackageGestureBeahviour::OnDrop(Unit& unit, Vec2 position) {
    if (Package().UI->ContainsScreenPoint(position)) {
        Game::EventSystem().Publish(Events::PackageTouchEndDrag{unit});
    } else {
        UIBattleGestureBehaviour::OnDrop(unit, position);
    }
}

void UIPackageGestureBeahviour::ClearPreview() {
    if (preview_) {
        std::exchange(preview_, nullptr)->DestroyView();
    }
}

void RegisterGridGestures(TypeList& types) {
    types.Add<UIBattleGestureComponentAwakeSystem, UIPackageGestureComponentAwakeSystem>();
}

}  // namespace Kivo
