#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/movement/Displacement.h"

namespace Fraymo::Combat {

/// Its creator charges straight ahead. The first effect of `Ability` goes to the enemy that it runs into, who is also
/// pushed away, or to itself when it runs into the edge of the field.
class RushAction final : public ActionExecution {
public:
    /// Reads "speed,duration,distance" from the skill's `ExtendParams`, starts the charge and ends.
    void ApplyRush();

    Weak<SkillAbility> Ability;
    float RushSpeed = 0;
    float Duration = 0;  ///< Of the push, in seconds.
    float Distance = 0;  ///< Of the push.
};

class RushActionAbility final : public ActionAbility<RushAction> {};

class RushComponent final : public DisplacementComponent {
public:
    void Begin(const RushAction& action);
    void Update() override;

private:
    void End(const Ref<CombatEntity>& enemy);

    Weak<SkillAbility> ability_;
    float speed_ = 0;
    float pushSeconds_ = 0;
    float pushDistance_ = 0;
};

}  // namespace Fraymo::Combat
