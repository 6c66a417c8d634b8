#pragma once

#include "engine/ui/Pointer.h"
#include "framework/Game.h"
#include "game/player/Hero.h"

// Touches on the entries of the package, published as the events of FormationEvents.h. Every entry has the first two.
namespace Kivo {

struct UIPackageComponent;

/// A finger that rests on the entry lifts it out of the list; one that moves earlier scrolls the list.
class UIPackageItemLongPressBehaviour final : public Engine::Behaviour,
                                              public Engine::PressHandler,
                                              public Engine::DragHandler {
public:
    Weak<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
    float longPressTime = 0.3f;  ///< Seconds of game time.

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& /*event*/) override { pressedAt_.reset(); }
    void Describe(Engine::Fields& fields) override { fields("longPressTime", longPressTime); }

private:
    void Update() override;

    Vec2 curPointDown_{0};
    std::optional<double> pressedAt_;  ///< Set while a press is being timed.
};

/// Carries a lifted entry. Away from the package it fades, and its chicken stands on the ground under the finger.
class UIPackageItemDragBehaviour final : public Engine::Component,
                                         public Engine::PressHandler,
                                         public Engine::DragHandler {
public:
    /// Moves the entry under the finger. Until then this behaviour does nothing.
    void Lift(UIPackageComponent& package, const Ref<Infos::Hero>& hero, Vec2 position);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    /// Fades the entry while its chicken stands in the world, and brings it back.
    void ChangeActiveState(bool isActive) const;

private:
    /// Without a place, the chicken goes and the entry is back.
    void ShowGhost(std::optional<Vec3> place);

    Weak<UIPackageComponent> package_;  ///< Set while it is lifted.
    Ref<Infos::Hero> hero_;
    Handle<GameObject> ghost_;
};

/// A plainer stand-in for those two, with nothing to see on the way: rest the finger, then drag to a cell.
class UIPackageItemGestureBehaviour final : public Engine::Component,
                                            public Engine::PressHandler,
                                            public Engine::DragHandler {
public:
    Weak<Scene> DomainScene;
    Ref<Infos::Hero> Hero;
    float longPressTime = 0.2f;  ///< Seconds of game time.

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    double pressedAt_ = 0;
    bool isCarrying_ = false;
};

void RegisterEntryGestures(TypeList& types);

}  // namespace Kivo
