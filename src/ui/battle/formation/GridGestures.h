#pragma once

#include "engine/ui/Pointer.h"
#include "game/unit/Unit.h"

namespace Kivo {

struct GridItem;
struct UIPackageComponent;

/// A touch layer over the battle grid. A finger picks up the chicken on the cell that it presses, and its moves become
/// the events of game/battle/grid/UnitDrag.h. Other fingers are ignored meanwhile.
class UIBattleGestureBehaviour : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    Weak<Drom::Scene> Scene;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    /// The held unit has been dragged to, or let go at, that point of the screen.
    virtual void OnCarry(Unit& /*unit*/, Vec2 /*position*/) {}
    virtual void OnDrop(Unit& unit, Vec2 position);
    /// The hold has ended, in whatever way.
    virtual void OnRelease() {}

private:
    /// A chicken that is still being dragged lands on its highlighted cells.
    void OnDisable() override;

    bool IsHolding(const Engine::PointerEvent& event) const { return pointer_ == event.pointerId && IsAlive(current_); }
    void Release();

    Weak<Unit> current_;
    std::optional<int> pointer_;
    std::optional<Vec3> lastPos_;  ///< Of the finger on the ground; set once it drags.
};

/// The same on the team-up screen, where a chicken can also be dropped on the package.
class UIPackageGestureBeahviour final : public UIBattleGestureBehaviour {
    void OnCarry(Unit& unit, Vec2 position) override;
    void OnDrop(Unit& unit, Vec2 position) override;
    void OnRelease() override { ClearPreview(); }

    UIPackageComponent& Package() const;
    void ClearPreview();

    Ref<GridItem> preview_;  ///< Under the finger while that is over the package.
};

/// Each puts its layer on the object "gesture" of its screen.
struct UIBattleGestureComponent final : Entity, IAwake<> {};
struct UIPackageGestureComponent final : Entity, IAwake<> {};

/// The main camera's ray through a point of the screen.
Engine::Ray GetRay(Vec2 position);

void RegisterGridGestures(TypeList& types);

}  // namespace Kivo
