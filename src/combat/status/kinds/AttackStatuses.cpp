/*
 * Gives a combatant skills that stand in for its basic attack or follow up on what it did.
 * StatusRanged and StatusSwing only prepare a skill when activated, then wait for a call to
 * Attack. The FollowUpStatus classes and StatusKill listen for action points instead and cast from
 * there. In each class ActivateAbility has to run first, as it fills ability_, which the casts
 * dereference.
 */
#include "combat/status/kinds/AttackStatuses.h"

#include "combat/action/ActionExecution.h"
#include "combat/core/Chance.h"
#include "combat/skill/executions/NumberedSkills.h"

namespace Fraymo::Combat::inline Status {

void StatusRanged::ActivateAbility() {
    StatusAbility::ActivateAbility();
    ability_ = AttachStatusSkill("Skill_1000_远程普攻");
}

void StatusRanged::Attack(const Ref<CombatEntity>& target) const {
    if (IsAlive(OwnerEntity()) && IsAlive(target)) {
        Spells().SpellWithTargetAwait(*ability_, target);
    }
}

void StatusSwing::ActivateAbility() {
    StatusAbility::ActivateAbility();
    ability_ = AttachStatusSkill("Skill_1020_回旋攻击");
}

void StatusSwing::Attack(const Ref<CombatEntity>& target) const {
    if (IsAlive(OwnerEntity()) && IsAlive(target)) {
        Spells().SpellWithPointAwait(*ability_, OwnerEntity()->Position);
    }
}

// Calls `cast` with the owner's target at the time of the event, which need not be the one that
// the event was about. The cast can raise the same action point again, and casting_ keeps that
// from starting another one. The chance is rolled last, so a busy owner or a missing target uses
// up no roll.
void FollowUpStatus::FollowUp(ActionPointType point, std::function<void(CombatEntity&)> cast) {
    Listen(point, [this, cast = std::move(cast)](ActionExecution&) {
        casting_.Run([&] {
            const Ref<CombatEntity> target = OwnerEntity()->Target;
            if (CanCast() && target && Chance::Happens(probability_)) {
                cast(*target);
            }
        });
    });
}

void StatusBash::ActivateAbility() {
    ReadExtendParams(StatusConfigObject->ExtendParams, probability_);
    ability_ = AttachStatusSkill("Skill_1013_重击");
    FollowUp(ActionPointType::PostCauseDamage,
             [this](CombatEntity& target) { Spells().SpellWithTargetAwait(*ability_, target); });
}

void StatusBleeding::ActivateAbility() {
    ability_ = AttachStatusSkill("Skill_1019_流血");
    FollowUp(ActionPointType::PostCauseDamage, [this](CombatEntity& target) {
        Log::Debug("StatusBleeding: OnPostCauseDamage");
        Spells().SpellWithTarget(*ability_, target);
    });
}

void StatusBloodSuck::ActivateAbility() {
    ReadExtendParams(StatusConfigObject->ExtendParams, probability_);
    ability_ = AttachStatusSkill("Skill_1017_吸血");
    FollowUp(ActionPointType::PostGiveAttack, [this](CombatEntity& target) {
        // Runs inside FollowUp's cast, so the owner gets these effects only when the roll
        // succeeds.
        ApplyAbilityEffectsTo(*OwnerEntity());
        Spells().SpellWithTargetAwait(*ability_, target);
    });
}

void StatusEarthQuake::ActivateAbility() {
    probability_ = NumberOr(StatusConfigObject->ExtendParams, probability_);
    ability_ = AttachStatusSkill("Skill_1014_地震");
    FollowUp(ActionPointType::PostCauseDamage, [this](const CombatEntity& target) {
        // The skill is aimed at a spot and not at a unit: the place where the target's model
        // stands at the moment of the cast.
        const Vec3 point = target.ModelPosition();
        Spells().SpellWithDirectAwait(*ability_, Heading(OwnerEntity()->ModelPosition(), point), point);
    });
}

void StatusKill::ActivateAbility() {
    StatusAbility::ActivateAbility();
    ReadExtendParams(StatusConfigObject->ExtendParams, targetHpPct_);
    ability_ = AttachStatusSkill<SkillAbility_1001>("Skill_1001_斩杀");
    for (const ActionPointType point : {ActionPointType::PostGiveAttack, ActionPointType::PostSpell}) {
        Listen(point, [this](const ActionExecution& action) { OnStrike(action); });
    }
}

// With the default share of 0.2, an enemy left with 150 of 1000 health is struck and one with 250
// is not. The comparison of IsHero leaves out friends, at whom a spell may also be aimed. While
// spelling_ is set, events raised by the finishing skill itself are ignored.
void StatusKill::OnStrike(const ActionExecution& action) {
    const Weak<CombatEntity>& target = action.Target;
    if (!spelling_ && CanCast() && IsAlive(target) && target->IsHero != OwnerEntity()->IsHero &&
        target->CurrentHealth.Percent() <= targetHpPct_) {
        Execute(target).Coroutine();
    }
}

// Takes the target as a Ref by value, so that the coroutine holds on to it through the wait;
// OnStrike has only a Weak.
DromTask<> StatusKill::Execute(Ref<CombatEntity> target) {
    spelling_ = true;
    co_await Spells().SpellWithTargetAwaitImpl(*ability_, target);
    spelling_ = false;
}

}  // namespace Fraymo::Combat::inline Status
