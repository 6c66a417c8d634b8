#pragma once

#include "combat/combatant/CombatEntity.h"
#include "game/battle/BattleEvents.h"

namespace Kivo {

/// A widget on the arena's world canvas that belongs to one combatant. It destroys itself when it is done.
class FighterWidget : public Engine::Behaviour {
public:
    Weak<Combat::CombatEntity> entity;
    Handle<GameObject> target;  ///< The combatant's model.
    Vec3 localPosition{0};      ///< From there, in the world.

    void Describe(Engine::Fields& fields) override;

protected:
    /// Stands the widget on that point of the combatant, facing the camera. Without such a point it warns and stands
    /// at the feet.
    void AttachTo(Combat::CombatEntity& combatant, UnitAttachType point, std::string_view warning);

    /// Moves on to the first of its places where it covers no other widget, or else to where it covers least.
    void StepClear();

    /// Moves along with the combatant; when that is dead or gone, destroys the widget and gives false.
    bool Follow();

private:
    /// What it hides, as the camera sees it, in world units.
    Engine::Rect Footprint() const;

    Vec2 footprintSize_{0};
    std::vector<Vec2> places_;  ///< World units to the right and upwards in the picture, the best one first.
};

}  // namespace Kivo
