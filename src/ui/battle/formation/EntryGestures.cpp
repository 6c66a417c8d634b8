/*
 * Turns touches on package entries into formation events. A press held long enough publishes
 * GridItemLongPress; the handler here lifts the entry out of the list, which arms its
 * UIPackageItemDragBehaviour, and leaves a gray one in its slot. From then on the moves and the
 * release are published with the grid cell under the finger, if there is one.
 * UIPackageItemGestureBehaviour is a separate path that ends in the same GridItemEndDrag without
 * lifting anything.
 */
#include "ui/battle/formation/EntryGestures.h"

#include "engine/physics/Physics.h"
#include "game/battle/grid/MapIndicator.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/formation/FormationEvents.h"
#include "ui/battle/formation/GridGestures.h"
#include "ui/battle/formation/UIPackage.h"
#include "ui/common/MyButton.h"
#include "view/model/GameObjectUtility.h"

namespace Kivo {
namespace {

constexpr float kAlphaBehindGhost = 0.05f;

/// The package hides whatever cells lie under it.
std::optional<GridHit> CellAt(const UIPackageComponent& package, Vec2 position) {
    return package.UI->ContainsScreenPoint(position) ? std::nullopt
                                                     : MapTriggerComponentSystem::RaycastGridPos(GetRay(position));
}

// This asks for the Ground layer and not for a cell, so the ghost can follow the finger where
// CellAt finds nothing.
std::optional<Vec3> GroundAt(const UIPackageComponent& package, Vec2 position) {
    const auto hit = Engine::Physics::Raycast(GetRay(position), Engine::Physics::kNoLimit, Engine::Layer::Ground);
    return hit && !package.UI->ContainsScreenPoint(position) ? std::optional(hit->point) : std::nullopt;
}

struct GridItemLongPressEvent final : AEvent<Events::GridItemLongPress> {
    void Run(const Events::GridItemLongPress& event) {
        using namespace UIPackageComponentSystem;

        // One finger carries at a time.
        const Ref<UIPackageComponent> package = UIBattleHomeUtility::GetPackageUI(event.DomainScene);
        if (!package || package->PreviewItemHolder->ChildCount() > 0) {
            return;
        }
        const Ref<GridItem> item = GetGridItem(*package, event.Hero->Id);
        if (!item) {
            Log::Warning("GridItemLongPressEvent: curItem is Null. Id = {}", event.Hero->Id);
            return;
        }

        // The slot is read before Lift, which gives the entry another parent and with it another
        // sibling index. The gray placeholder then takes the same slot, so the list keeps its
        // order.
        const int index = item->UI->SiblingIndex();
        item->UI->GetComponent<UIPackageItemDragBehaviour>()->Lift(*package, event.Hero, event.CurPointDown);
        RemoveGridItem(*package, item->Id, false);
        AddGridItem(*package, event.Hero, GridItemState::Gray, index);
        // The finger carries the entry now, so its moves must not scroll the list as well.
        // GridItemLongPressUpEvent turns scrolling on again.
        DisableScroll(*package);
    }
};

struct GridItemLongPressUpEvent final : AEvent<Events::GridItemLongPressUp> {
    void Run(const Events::GridItemLongPressUp& event) {
        if (const Ref<UIPackageComponent> package = UIBattleHomeUtility::GetPackageUI(event.DomainScene)) {
            UIPackageComponentSystem::EnableScroll(*package);
        }
    }
};

}  // namespace

void UIPackageItemLongPressBehaviour::OnPointerDown(const Engine::PointerEvent& event) {
    curPointDown_ = event.position;
    pressedAt_ = Engine::Time::GameTime();
}

void UIPackageItemLongPressBehaviour::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    pressedAt_.reset();
    Game::EventSystem().Publish(Events::GridItemLongPressUp{DomainScene, Hero});
}

void UIPackageItemLongPressBehaviour::Update() {
    // With 0.3 seconds, a press at 10.0 fires in the first frame after 10.3. The timer is cleared
    // before publishing, so one press gives one event at most.
    if (pressedAt_ && Engine::Time::GameTime() > *pressedAt_ + longPressTime) {
        pressedAt_.reset();
        Game::EventSystem().Publish(Events::GridItemLongPress{DomainScene, Hero, curPointDown_});
    }
}

void UIPackageItemDragBehaviour::Lift(UIPackageComponent& package, const Ref<Infos::Hero>& hero, Vec2 position) {
    // Setting package_ arms this behaviour: the drag and release methods do nothing while it is
    // empty.
    package_ = package;
    hero_ = hero;
    Owner().GetComponent<MyButton>()->ConsumePress();
    Owner().SetParent(package.PreviewItemHolder);
    package.PreviewItemHolder->SetPosition(Vec3(position, 0));
}

void UIPackageItemDragBehaviour::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    if (IsAlive(package_)) {
        Game::EventSystem().Publish(Events::GridItemBeginDrag{package_->DomainScene(), hero_});
    }
}

void UIPackageItemDragBehaviour::OnDrag(const Engine::PointerEvent& event) {
    if (IsAlive(package_)) {
        package_->PreviewItemHolder->SetPosition(Vec3(event.position, 0));
        // Brought back over the package, the entry stays in it: no cell waits for it any more.
        if (package_->UI->ContainsScreenPoint(event.position)) {
            // GridItemDrag_Hero ignores an event without a hit, so the event below would leave the
            // old highlight standing.
            MapIndicatorComponentSystem::ClearHightLight(MapIndicatorComponentSystem::Of(*package_));
        }
        Game::EventSystem().Publish(
            Events::GridItemDrag{package_->DomainScene(), hero_, CellAt(*package_, event.position)});
        ShowGhost(GroundAt(*package_, event.position));
    }
}

void UIPackageItemDragBehaviour::OnPointerUp(const Engine::PointerEvent& event) {
    // Emptying package_ first makes the release final: later calls find nothing to carry, and one
    // lift ends in at most one GridItemEndDrag.
    if (const Ref<UIPackageComponent> package = std::exchange(package_, nullptr); IsAlive(package)) {
        Game::EventSystem().Publish(
            Events::GridItemEndDrag{package->DomainScene(), hero_, CellAt(*package, event.position)});
    }
}

void UIPackageItemDragBehaviour::ChangeActiveState(bool isActive) const {
    // Only the alpha changes, to 0.05 or back to 1. The entry itself stays active during the drag.
    Owner().GetComponent<Engine::CanvasGroup>()->alpha = isActive ? kAlphaBehindGhost : 1;
}

void UIPackageItemDragBehaviour::ShowGhost(std::optional<Vec3> place) {
    ChangeActiveState(place.has_value());
    if (!place) {
        // The exchange leaves ghost_ empty, so the next place on the ground creates a new one.
        Engine::Destroy(std::exchange(ghost_, nullptr));
        return;
    }
    package_->PreviewHolder->SetPosition(*place);
    // Created once for each stretch over the ground; after that only its holder moves.
    if (!ghost_) {
        ghost_ = GameObjectUtility::InstantiateHeroPrefab(package_->PreviewHolder, *hero_, false);
    }
}

void UIPackageItemGestureBehaviour::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    pressedAt_ = Engine::Time::GameTime();
}

void UIPackageItemGestureBehaviour::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    // Decided once for the whole drag. With 0.2 seconds and a press at 5.0, a drag that begins at
    // 5.1 carries nothing, and one that begins at 5.3 carries the entry.
    isCarrying_ = Engine::Time::GameTime() > pressedAt_ + longPressTime;
}

void UIPackageItemGestureBehaviour::OnPointerUp(const Engine::PointerEvent& event) {
    if (!std::exchange(isCarrying_, false)) {
        return;
    }
    const Ref<UIPackageComponent> package = UIBattleHomeUtility::GetPackageUI(DomainScene);
    Game::EventSystem().Publish(Events::GridItemEndDrag{DomainScene, Hero, CellAt(*package, event.position)});

    // A refusal has had its tip already.
    if (!UIPackageComponentSystem::GetGridItem(*package, Hero->Id)) {
        // Join takes the entry out of the package, so a missing entry means that the hero has
        // joined. This needs the handlers of GridItemEndDrag to have run by the time Publish
        // returns.
        Game::EventSystem().Publish(Events::PackageItemTouchEndDrag{DomainScene, true});
    }
}

void RegisterEntryGestures(TypeList& types) {
    types.Add<UIPackageItemLongPressBehaviour, UIPackageItemDragBehaviour>();
    types.Add<GridItemLongPressEvent, GridItemLongPressUpEvent>();
}

}  // namespace Kivo
