/*
 * Spreads a plague at intervals and strikes those who carry it. StatusPlague casts from Update at
 * the enemies within its radius, and StatusPlagueHurt casts after its owner's attack. The two
 * share no state: StatusPlagueHurt goes by the PlagueEffect status on its targets, whatever put it
 * there.
 */
#include "combat/status/kinds/PlagueStatuses.h"

#include "combat/action/ActionExecution.h"
#include "combat/combatant/CombatContext.h"
#include "combat/skill/SkillSearchTarget.h"
#include "combat/status/LogicEntity.h"

namespace Fraymo::Combat::inline Status {

void StatusPlague::ActivateAbility() {
    StatusAbility::ActivateAbility();
    float time = 1;
    ReadExtendParams(StatusConfigObject->ExtendParams, time, radius_);
    ability_ = AttachStatusSkill("Skill_1003_瘟疫");
    timer_.emplace(time);
    AddComponent<UpdateComponent>();
}

// The timer stands still while the owner is dead, and goes on from the same point if it comes back
// to life.
void StatusPlague::Update() {
    if (!IsAlive(OwnerEntity())) {
        return;
    }

    Repeat(*timer_, [this] {
        for (const Ref<CombatEntity>& enemy : SkillSearchTarget::FindCircleAreaTargets(
                 *CombatContext::Instance, *OwnerEntity(), SkillAffectTargetType::EnemyTeam, radius_)) {
            Spells().SpellWithTarget(*ability_, enemy);
        }
    });
}

void StatusPlagueHurt::ActivateAbility() {
    StatusAbility::ActivateAbility();
    ability_ = AttachStatusSkill("Skill_1004_瘟疫打击");
    Listen(ActionPointType::PostGiveAttack, [this](const ActionExecution& attack) { OnPostGiveAttack(attack); });
}

// The attacked target must still live and carry PlagueEffect after the attack, or nobody is
// struck. The search for the others is given no radius, unlike the one in StatusPlague.
void StatusPlagueHurt::OnPostGiveAttack(const ActionExecution& attack) const {
    constexpr std::string_view kInfected = StatusAbilityType::PlagueEffect;
    if (!IsAlive(OwnerEntity()) || !IsAlive(attack.Target) || !attack.Target->HasStatus(kInfected)) {
        return;
    }

    for (const Ref<CombatEntity>& enemy : SkillSearchTarget::FindStatusEffectTargets(
             *CombatContext::Instance, *OwnerEntity(), SkillAffectTargetType::EnemyTeam, kInfected)) {
        Spells().SpellWithTarget(*ability_, enemy);
    }
}

}  // namespace Fraymo::Combat::inline Status
