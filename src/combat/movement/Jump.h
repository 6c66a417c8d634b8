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
    /// The landing is the leap's own cast: nothing the jumper sets off in the air may take its place.
    void HoldLanding();
    void LetGoOfLanding();

    Weak<SkillAbility> ability_;
    Weak<CombatEntity> target_;
    Weak<SkillExecution> landingPlace_;
    float triggerDistance_ = 0;
};

}  // namespace Fraymo::Combat
