#pragma once

#include "combat/skill/SkillExecution.h"

namespace Fraymo::Combat::inline Skill {

/// Shadow strikes: the caster appears before one target after the other, staying with the last, and takes no damage
/// meanwhile. Each strike shows one of the children of the template's "Effect".
/// Extend parameters: seconds between two strikes, their number, seconds for which a strike shows.
class SkillExecution_1002 final : public SkillExecution {
public:
    enum EffectIndex { Invincible, Damage, EffectCount };

    void BeginExecute() override;
    void Update() override;

private:
    /// Does nothing for a target that is dead or has no room before it.
    void CreateAttackAction(CombatEntity& target);
    void Attack(CombatEntity& target);

    float atkcd_ = 0;
    int totaTimes_ = 0;
    float effectLifeTime_ = 0;
    std::vector<Handle<GameObject>> prefabs_;

    bool isRunning_ = false;  ///< The first strike has fallen.
    int atkTimes_ = 0;        ///< Strikes whose time is over.
    float atktimer_ = 0;
};

}  // namespace Fraymo::Combat::inline Skill
