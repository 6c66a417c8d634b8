/*
 * Applies Kill at the start and Damage when the timer that Update advances runs out, so nothing
 * strikes until BeginExecute has filled that timer.
 */
#include "combat/skill/executions/SkillExecution_1001.h"

#include "combat/core/NumberText.h"

namespace Fraymo::Combat::inline Skill {

void SkillExecution_1001::BeginExecute() {
    if (SkillTargets.empty()) {
        EndExecute();
        return;
    }

    // The parameter is in milliseconds, the timer in seconds: 1500 becomes 1.5.
    float delayMs = 0;
    ReadExtendParams(ExtendParams(), delayMs);
    timer_.emplace(ToSeconds(delayMs));
    Occupy();
    ApplyEffect(Kill);
}

void SkillExecution_1001::Update() {
    // Still empty when BeginExecute found no targets.
    if (!timer_) {
        return;
    }
    if (!IsAlive(OwnerEntity())) {
        EndExecute();
        return;
    }

    timer_->UpdateAsFinish(Time::DeltaTime(), [this] {
        ApplyEffect(Damage);
        EndExecute();
    });
}

void SkillExecution_1001::ApplyEffect(EffectIndex index) {
    for (const Ref<CombatEntity>& target : Combatants(SkillTargets)) {
        if (IsAlive(InputTarget)) {
            SkillAbility().ApplyAbilityEffectByIndex(*target, index);
        }
    }
}

}  // namespace Fraymo::Combat::inline Skill
