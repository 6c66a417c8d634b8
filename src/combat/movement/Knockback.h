#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/movement/Displacement.h"

namespace Fraymo::Combat {

/// Pushes its living targets away from its creator, along the ground.
class KnockbackAction final : public ActionExecution {
public:
    /// Starts the pushes and ends.
    void ApplyKnockback();

    float Duration = 0;  ///< Seconds.
    float Distance = 0;
    Combatants Targets;
};

class KnockbackActionAbility final : public ActionAbility<KnockbackAction> {
public:
    /// Creates and applies a knockback, unless the ability is disabled.
    void Push(Combatants targets, float distance, float seconds) const;

    /// Pushes everybody else, friend or foe, off the place where the living owner is about to stand.
    void MakeRoomAt(Vec3 point) const;
};

/// Slides the pushed combatant, which meanwhile makes room for nobody. It stops at the edge of the field, and decides
/// anew afterwards.
class KnockbackComponent final : public DisplacementComponent {
public:
    void Begin(Vec3 direction, const KnockbackAction& action);
    void Update() override;

private:
    void End();

    Vec3 velocity_{0};
};

}  // namespace Fraymo::Combat
