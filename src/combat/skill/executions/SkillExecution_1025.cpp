/*
 * Counts down from BeginExecute and, when the time is up, applies the skill's effect to the
 * enemies around InputPoint and ends, which happens once.
 */
#include "combat/skill/executions/SkillExecution_1025.h"

#include "combat/combatant/CombatContext.h"
#include "combat/core/NumberText.h"
#include "combat/skill/SkillSearchTarget.h"

namespace Fraymo::Combat::inline Skill {

void SkillExecution_1025::BeginExecute() {
    float delay = 0;
    ReadExtendParams(ExtendParams(), delay, radius_);
    timer_.emplace(delay);
    SkillExecution::BeginExecute();
}

void SkillExecution_1025::Update() {
    if (timer_) {
        timer_->UpdateAsFinish(Time::DeltaTime(), [this] {
            RangeDamage();
            EndExecute();
        });
    }
}

void SkillExecution_1025::RangeDamage() {
    // Searched only now, so an enemy that walked in during the delay is hit, and one that left is
    // spared.
    for (const Ref<CombatEntity>& enemy : SkillSearchTarget::FindCircleAreaTargets(
             *CombatContext::Instance, *OwnerEntity(), SkillAffectTargetType::EnemyTeam, InputPoint, radius_)) {
        SkillAbility().ApplyAbilityEffectByIndex(*enemy, 0);
    }
}

}  // namespace Fraymo::Combat::inline Skill
