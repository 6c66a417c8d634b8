/*
 * Moves one combatant through choosing, approaching and striking, with the unit's `State`,
 * `Target` and `CurSkillId` as the only memory between steps. An idle unit tries a skill first and
 * falls back on its basic attack, which is what a `CurSkillId` of 0 stands for. `Seek` stores the
 * target and starts the walk; a later step that finds it in range switches to spelling, where the
 * cooldown is checked before anything is cast.
 */
#include "combat/combatant/DecisionLoop.h"

#include "combat/combatant/AnimationComponent.h"
#include "combat/combatant/CombatContext.h"
#include "combat/combatant/CombatEntity.h"
#include "combat/core/Chance.h"
#include "combat/skill/SkillAbility.h"
#include "combat/skill/SkillComponents.h"
#include "combat/skill/SkillSearchTarget.h"
#include "combat/skill/SpellComponent.h"
#include "combat/status/kinds/StatusInvisible.h"

namespace Fraymo::Combat {
namespace {

constexpr auto kEnemies = SkillAffectTargetType::EnemyTeam;

Ref<CombatEntity> FirstOf(const Combatants& combatants) {
    return combatants.empty() ? nullptr : combatants.front();
}

Ref<CombatEntity> ClosestEnemy(const CombatContext& context, const CombatEntity& unit) {
    return FirstOf(SkillSearchTarget::FindClosestTargets(context, unit, kEnemies, 1));
}

/// The status that lets the unit ambush, while it has ambushes left.
Ptr<StatusInvisible> Ambusher(const CombatEntity& unit) {
    const auto invisible = unit.FindStatus<StatusInvisible>(StatusAbilityType::Invisible);
    return invisible && invisible->EnableSelectTargetPolicy() ? invisible : nullptr;
}

/// Takes a target from the back of the enemy's ranks and appears beside it. Empty when the unit cannot.
Ref<CombatEntity> Ambush(CombatEntity& unit) {
    const Ptr<StatusInvisible> invisible = Ambusher(unit);
    const Ref<CombatEntity> victim = invisible ? Chance::AnyOf(invisible->SelectTargetPolicy()) : nullptr;
    if (victim) {
        unit.Target = victim;
        // A victim already in range still becomes the target, but the unit stays where it is.
        if (!unit.IsTargetInRange()) {
            invisible->Flash(*victim);
        }
    }
    return victim;
}

// The first rule that yields someone wins: a living taunter, the farthest enemy under Hawkeye, an
// ambush victim, then the closest enemy. A taunter that is dead or gone falls through to the next
// rule.
Ref<CombatEntity> ChooseAttackTarget(const CombatContext& context, CombatEntity& unit) {
    if (unit.HasStatus(StatusAbilityType::Ridicule)) {
        if (const Weak<CombatEntity>& taunter = unit.GetStatus(StatusAbilityType::Ridicule).Caster; IsAlive(taunter)) {
            return taunter;
        }
    }
    if (unit.HasStatus(StatusAbilityType::Hawkeye)) {
        if (const auto farthest = FirstOf(SkillSearchTarget::FindFarthestTargets(context, unit, kEnemies, 1))) {
            return farthest;
        }
    }
    const Ref<CombatEntity> victim = Ambush(unit);
    return victim ? victim : ClosestEnemy(context, unit);
}

// Without a target nothing changes, so the unit keeps its state and looks again in its next step.
// A target already in range causes no movement; the next seeking step turns to spelling.
void Seek(CombatEntity& unit, const Ref<CombatEntity>& target) {
    if (!target) {
        return;
    }

    unit.Target = target;
    unit.State = States::Seeking;
    if (target->IsDie()) {
        unit.Idle();
    } else if (!unit.IsTargetInRange()) {
        unit.LookAtTarget();
        unit.MoveToTarget();
    }
}

// `CurSkillId` is written only once the skill can go ahead. Otherwise it stays 0 for an idle unit
// that had none, which `FSM_IdleState` takes as the sign to use the basic attack.
void ChooseSkill(const CombatContext& context, CombatEntity& unit) {
    const int skillId = unit.GetComponent<AbilitySelectComponent>()->Filter();
    if (!unit.HasSkill(skillId)) {
        return;
    }

    // These two skip the search and the approach. The old target is cleared, since `Spell` would
    // send the unit back to idle over one that can no longer be targeted.
    if (skillId == SkillId::kRush || skillId == SkillId::kShadowStrikes) {
        unit.Target = nullptr;
        unit.CurSkillId = skillId;
        unit.State = States::Spelling;
        return;
    }

    Ref<CombatEntity> target = Ambush(unit);
    if (!target) {
        target = Chance::AnyOf(SkillSearchTarget::Invoke(context, unit, unit.GetSkillAbility(skillId)));
    }
    if (target) {
        unit.CurSkillId = skillId;
        Seek(unit, target);
    }
}

// While the Invisible status is present, it alone decides, even with a skill chosen. Without it,
// only a basic attack may change its target on the way.
bool CanSwitchTarget(const CombatEntity& unit) {
    const auto invisible = unit.FindStatus<StatusInvisible>(StatusAbilityType::Invisible);
    return invisible ? invisible->EnableSelectTargetPolicy() : unit.CurSkillId == 0;
}

void PreSeeking(const CombatContext& context, CombatEntity& unit) {
    // `Ambush` must come last: it already sets the target and may move the unit. The state check
    // keeps the target when `FSM_SpellingState` calls in with a unit whose target slipped out of
    // range.
    if (unit.State != States::Seeking || !CanSwitchTarget(unit) || Ambush(unit)) {
        return;
    }
    if (const Ref<CombatEntity> closest = ClosestEnemy(context, unit)) {
        unit.Target = closest;
    }
}

// True while the unit must still wait. A basic attack that was never made has no wait, and the end
// counts as waiting: after an attack at 10 s with a 1.5 s interval, 11.5 s is still too early.
bool IsCoolDown(const CombatEntity& unit) {
    if (unit.CurSkillId != 0) {
        return unit.GetSkillAbility(unit.CurSkillId).IsCoolDown();
    }
    const float interval = ToSeconds(unit.CoolDown());
    return unit.LastSpellTime && Time::GameTime() - *unit.LastSpellTime <= interval;
}

void Spell(CombatEntity& unit) {
    if (unit.Target && !unit.Target->CanBeTarget()) {
        unit.Idle();
        return;
    }

    unit.MoveStop();
    unit.LookAtTarget();
    if (unit.CurSkillId == 0) {
        // The time is stamped only when an attack really starts, so a unit that is kept from
        // attacking does not begin a new interval.
        if (unit.Attackable()) {
            unit.GetComponent<SpellComponent>()->SpellWithAttack(unit.Target, AnimatorName::AttackAnmation());
            unit.LastSpellTime = Time::GameTime();
        }
    } else if (unit.Abilityable() &&
               !unit.GetComponent<AbilityRunComponent>()->RunAbility(&unit.GetSkillAbility(unit.CurSkillId))) {
        // Only a refused ability ends in idle. A unit that may not use abilities at the moment
        // stays in spelling and tries again.
        unit.Idle();
    }
}

void FSM_IdleState(const CombatContext& context, CombatEntity& unit) {
    if (unit.CheckDead()) {
        unit.DieIfOutOfHealth();
        return;
    }

    ChooseSkill(context, unit);
    if (unit.CurSkillId == 0) {
        Seek(unit, ChooseAttackTarget(context, unit));
    }
}

void FSM_SeekingState(const CombatContext& context, CombatEntity& unit) {
    // Checked before `PreSeeking`, so a unit that has reached its target does not swap it for
    // another.
    if (unit.IsTargetInRange()) {
        unit.State = States::Spelling;
        return;
    }

    PreSeeking(context, unit);
    Seek(unit, unit.Target);
}

void FSM_SpellingState(const CombatContext& context, CombatEntity& unit) {
    if (!unit.IsTargetInRange()) {
        FSM_SeekingState(context, unit);
    } else if (!IsCoolDown(unit)) {
        Spell(unit);
    } else {
        unit.MoveStop();
        unit.LookAtTarget();
    }
}

}  // namespace

void DecisionLoop::FSM(CombatContext& context, CombatEntity& unit) {
    if (unit.State == States::Idle) {
        FSM_IdleState(context, unit);
    } else if (unit.State == States::Seeking) {
        FSM_SeekingState(context, unit);
    } else if (unit.State == States::Spelling) {
        FSM_SpellingState(context, unit);
    }
}

}  // namespace Fraymo::Combat
