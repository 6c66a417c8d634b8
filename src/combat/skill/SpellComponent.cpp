/*
 * Turns a request to attack or cast into an action and starts it. A cast passes `Prepare`, which
 * may refuse it, then an aiming method that fills in targets and execution, and at last `Cast` or
 * `CastAwaited`. A refusal travels along this path as a null action, so each step has to check for
 * it. Basic attacks go by the combatant's statuses or its attack action instead, and do not pass
 * `Prepare`.
 */
#include "combat/skill/SpellComponent.h"

#include "combat/action/AttackAction.h"
#include "combat/combatant/AnimationComponent.h"
#include "combat/skill/SpellAction.h"
#include "combat/status/kinds/AttackStatuses.h"

namespace Fraymo::Combat {
namespace {

void Cast(const Ref<SpellAction>& action) {
    if (action) {
        action->SpellSkill();
    }
}

DromTask<> CastAwaited(const Ref<SpellAction>& action) {
    // A refused cast gives a task that is already complete, so whoever awaits it goes on at once.
    return action ? action->SpellSkillAwait() : DromTask<>::CompletedTask();
}

template <class AttackStatus>
void AttackThrough(std::string_view statusId, std::string_view operation, const CombatEntity& unit,
                   const Ref<CombatEntity>& target) {
    // The id finds the status and the template argument names its class, so the two must match.
    // When it is missing there is only a warning: the attack is dropped and does not turn into a
    // melee one.
    if (const Ptr<AttackStatus> status = unit.FindStatus<AttackStatus>(statusId)) {
        status->Attack(target);
    } else {
        Log::Warning("SpellComponent::{}: CombateEntity ID = {} not found abiliby.", operation, unit.SeatNumber);
    }
}

}  // namespace

void SpellComponent::SpellWithAttack(const Ref<CombatEntity>& target, const std::string& animation) {
    const CombatEntity& unit = *OwnerEntity();
    // Anything but `Melee` counts as ranged, so a swing status matters to melee combatants alone.
    if (unit.AttackType != AttackType::Melee) {
        AttackThrough<StatusRanged>(StatusAbilityType::Ranged, "SpellWithRangedAttack", unit, target);
    } else if (unit.HasStatus(StatusAbilityType::Swing)) {
        AttackThrough<StatusSwing>(StatusAbilityType::Swing, "SpellWithSwingAttack", unit, target);
    } else {
        SpellWithMeleeAttack(target, animation);
    }
}

void SpellComponent::SpellWithMeleeAttack(const Ref<CombatEntity>& target, const std::string& animation) const {
    if (const Ref<AttackAction> action = OwnerEntity()->AttackActionAbility->TryCreateAction()) {
        // The target, clip and time must be in place before the attack starts below. The time
        // before the hit is taken from the length of the clip.
        action->Target = target;
        action->AnimationClipName = animation;
        action->PreAttackTime = OwnerEntity()->GetComponent<AnimationComponent>()->AttackClipLength(animation);
        action->ApplyAttackAwait().Coroutine();
    }
}

void SpellComponent::SpellWithTarget(SkillAbility& skill, const Ref<CombatEntity>& target) {
    Cast(AimAtTarget(skill, target));
}

void SpellComponent::SpellWithTargets(SkillAbility& skill, Combatants targets) {
    Cast(AimAtTargets(skill, std::move(targets)));
}

void SpellComponent::SpellWithPoint(SkillAbility& skill, Vec3 point) {
    SpellWithDirect(skill, 0, point);
}

void SpellComponent::SpellWithDirect(SkillAbility& skill, float direction, Vec3 point) {
    Cast(AimAtPoint(skill, direction, point));
}

DromTask<> SpellComponent::SpellWithTargetAwaitImpl(SkillAbility& skill, const Ref<CombatEntity>& target) {
    // Not a coroutine itself: aiming, and any refusal, happens during this call and not when the
    // task is awaited.
    return CastAwaited(AimAtTarget(skill, target));
}

DromTask<> SpellComponent::SpellWithTargetsAwaitImpl(SkillAbility& skill, Combatants targets) {
    return CastAwaited(AimAtTargets(skill, std::move(targets)));
}

DromTask<> SpellComponent::SpellWithPointAwaitImpl(SkillAbility& skill, Vec3 point) {
    return SpellWithDirectAwaitImpl(skill, 0, point);
}

DromTask<> SpellComponent::SpellWithDirectAwaitImpl(SkillAbility& skill, float direction, Vec3 point) {
    return CastAwaited(AimAtPoint(skill, direction, point));
}

Ref<SpellAction> SpellComponent::Prepare(SkillAbility& skill) const {
    // Checked before the action is created, so a refused cast leaves none behind.
    if (OwnerEntity()->IsSpelling()) {
        Log::Warning("CurrentSkillExecution is not null.");
        return nullptr;
    }

    const Ref<SpellAction> action = OwnerEntity()->SpellActionAbility->TryCreateAction();
    if (action) {
        action->SkillAbility = skill;
    }
    return action;
}

Ref<SpellAction> SpellComponent::AimAtTarget(SkillAbility& skill, const Ref<CombatEntity>& target) const {
    // A null target becomes an empty list, so the execution is never handed a list with a null in
    // it.
    const Ref<SpellAction> action = AimAtTargets(skill, target ? Combatants{target} : Combatants{});
    // The target goes where it will be read: homing projectiles take it from the execution, and a
    // cast without one applies its effects to the action's `Target`.
    if (action && action->SkillExecution) {
        action->SkillExecution->InputTarget = target;
    } else if (action) {
        action->Target = target;
    }
    return action;
}

Ref<SpellAction> SpellComponent::AimAtTargets(SkillAbility& skill, Combatants targets) const {
    const Ref<SpellAction> action = Prepare(skill);
    if (action) {
        action->SkillTargets = std::move(targets);
        // The execution is created before the wind-up but does not take the caster's place until
        // it begins or is held. With no asset configured it stays null, and the action applies the
        // effects directly.
        action->SkillExecution = skill.SkillConfig->SkillExecutionAsset ? skill.CreateExecution() : nullptr;
    }
    return action;
}

Ref<SpellAction> SpellComponent::AimAtPoint(SkillAbility& skill, float direction, Vec3 point) const {
    const Ref<SpellAction> action = Prepare(skill);
    if (action) {
        // Point and direction are kept on the execution and not on the action, so one is created
        // here without asking whether an asset is configured.
        action->SkillExecution = skill.CreateExecution();
        action->SkillExecution->InputPoint = point;
        action->SkillExecution->InputDirection = direction;
    }
    return action;
}

}  // namespace Fraymo::Combat
