#pragma once

#include "combat/combatant/CombatTypes.h"

namespace Fraymo::Combat {

/// Runs the cooldowns of a living combatant's skills, in game time, and fires them.
class AbilityRunComponent final : public CombatantComponent {
public:
    void Update() override;

    /// Fires the skill and restarts its cooldown. False when there is none or it cannot fire.
    bool RunAbility(Ptr<SkillAbility> skill) const;
};

class AbilitySelectComponent final : public CombatantComponent {
public:
    /// The id of any one of the skills that may be chosen now; 0 when there is none.
    int Filter() const;
};

}  // namespace Fraymo::Combat
