#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/movement/Displacement.h"

namespace Fraymo::Combat {

/// Its creator leaps to the side of its target and casts `Ability` where it lands.
class JumpAction final : public ActionExecution {
public:
    /// Reads "duration,height" from the skill's `ExtendParams`, starts the leap and ends.
    void ApplyJump();

    Weak<SkillAbility> Ability;
    float Duration = 0;  ///< Seconds.
    float Height = 0;
};

class JumpActionAbility final : public ActionAbility<JumpAction> {};

class JumpComponent final : public ArcComponent {
public:
    void Begin(const JumpAction& action);
    void Update() override;

private:
    void End();

    Weak<SkillAbility> ability_;
    Weak<CombatEntity> target_;
    float triggerDistance_ = 0;
};

}  // namespace Fraymo::Combat
