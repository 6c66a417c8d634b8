/*
 * Takes one skill from its configuration to its casts. Awake seeds the cooldown and activates a
 * passive skill; activation attaches the child statuses and arms the trigger. IsVaild answers
 * whether the skill may be chosen and CanFire whether it may go off now, and both consult the
 * cooldown and MustWait. Fire first offers the skill to IsOtherFire and otherwise hands it to the
 * SpellComponent in the form that TargetSelectType asks for.
 */
#include "combat/skill/SkillAbility.h"

#include "combat/combatant/CombatContext.h"
#include "combat/core/Chance.h"
#include "combat/movement/Jump.h"
#include "combat/movement/Rush.h"
#include "combat/skill/SkillExecution.h"
#include "combat/skill/SkillSearchTarget.h"
#include "combat/skill/SpellAction.h"
#include "combat/skill/SpellComponent.h"
#include "combat/status/StatusAbility.h"

namespace Fraymo::Combat::inline Skill {
namespace {

constexpr float kFullTurn = 360;

// Drops the fraction: 2500 ms counts as 2 s, and 900 ms as none.
float WholeSeconds(uint32_t milliseconds) {
    return std::floor(ToSeconds(static_cast<float>(milliseconds)));
}

// Searches for the targets itself instead of using the combatant's current one. Skill, targets and
// execution are all set before SpellSkill starts the cast.
void FireAtAllTargets(SkillAbility& skill, CombatEntity& unit) {
    if (unit.IsSpelling()) {
        return;
    }
    if (const Ref<SpellAction> action = unit.SpellActionAbility->TryCreateAction()) {
        action->SkillAbility = skill;
        action->SkillTargets = SkillSearchTarget::Invoke(*CombatContext::Instance, unit, skill);
        action->SkillExecution = skill.CreateExecution();
        action->SpellSkill();
    }
}

void FireRush(SkillAbility& skill, const CombatEntity& unit) {
    if (const Ref<RushAction> action = unit.RushActionAbility->TryCreateAction()) {
        action->Ability = skill;
        action->ApplyRush();
    }
}

void FireJump(SkillAbility& skill, const CombatEntity& unit) {
    if (const Ref<JumpAction> action = unit.JumpActionAbility->TryCreateAction()) {
        action->Ability = skill;
        action->Target = unit.Target;
        action->ApplyJump();
    }
}

}  // namespace

// The added turn lifts a negative yaw, and the remainder brings the rest back below 360: -90
// becomes 270, while 90 becomes 450 and then 90 again.
float Heading(Vec3 from, Vec3 to) {
    return std::fmod(Engine::Yaw(to - from) + kFullTurn, kFullTurn);
}

void SkillAbility::Awake(const Ref<SkillConfigObject>& config) {
    SkillConfig = config;
    // Activation reads SkillConfig, so this has to follow the assignment above.
    if (config->SkillSpellType == SkillSpellType::Passive) {
        TryActivateAbility();
    }
    // Also clears what the activation of a passive skill may just have set. A skill without a
    // trigger loses nothing by it, as CanTrigger tests for that case separately.
    IsTrigger = false;
    CooldownTimer = WholeSeconds(config->InitCoolDownTime);
}

void SkillAbility::ActivateAbility() {
    if (SkillConfig->EnableChildrenStatuses) {
        const auto attached = AttachChildStatuses(*OwnerEntity(), SkillConfig->ChildrenStatuses, OwnerEntity());
        // Appended, not replaced, so that EndAbility can end the statuses of every activation.
        childrenStatuses_.insert(childrenStatuses_.end(), attached.begin(), attached.end());
    }
    ListenForTrigger();
}

void SkillAbility::ListenForTrigger() {
    const SkillTriggerParams& trigger = SkillConfig->SkillTriggerParams;
    // Runs at each occurrence of the awaited event. A failed roll leaves IsTrigger as it was, so
    // an earlier success stands. It captures this skill and refers into its configuration, so a
    // listener must not outlast either.
    const auto roll = [this, &trigger] {
        if (Chance::Triggers(trigger.TriggerProbability)) {
            IsTrigger = true;
        }
    };

    switch (trigger.SkillTriggerType) {
        case SkillTriggerType::None:
            IsTrigger = true;
            break;
        case SkillTriggerType::ActionPointType:
            Own(OwnerEntity()->ListenActionPoint(trigger.ActionPointType, [roll](ActionExecution&) { roll(); }));
            break;
        case SkillTriggerType::ConditionType:
            Own(OwnerEntity()->ListenerCondition(trigger.ConditionType, roll, trigger.ConditionParam));
            break;
    }
}

void SkillAbility::EndAbility() {
    // The entry is removed only if it is this very skill; another one stored under the same id
    // stays.
    if (OwnerEntity() && OwnerEntity()->IdSkills.GetOrDefault(SkillConfig->Id) == this) {
        OwnerEntity()->IdSkills.erase(SkillConfig->Id);
    }
    AbilityEntity::EndAbility();
    EndChildStatuses(childrenStatuses_);
    IsTrigger = false;
}

bool SkillAbility::IsCoolDown() const {
    // The bound itself still counts as cooling down: with 2500 ms configured, a timer of exactly 2
    // is not enough. Even a cooldown of 0 needs a timer above 0, so a skill just fired is not
    // ready within the same frame.
    return CooldownTimer <= WholeSeconds(SkillConfig->CoolDownTime);
}

bool SkillAbility::CanTrigger() const {
    return IsTrigger || SkillConfig->SkillTriggerParams.SkillTriggerType == SkillTriggerType::None;
}

// Leaves target and distance to CanFire. A passive skill never passes here, though CanFire does
// not look at the spell type or the trigger.
bool SkillAbility::IsVaild() const {
    return OwnerEntity()->Abilityable() && !MustWait() && SkillConfig->SkillSpellType == SkillSpellType::Initiative &&
           !IsCoolDown() && CanTrigger();
}

bool SkillAbility::CanFire() const {
    if (CombatContext::Instance->IsGameOver() || IsCoolDown() || MustWait()) {
        return false;
    }

    const CombatEntity& unit = *OwnerEntity();
    // A range of 0 or less sets no limit. Only past this line do the target's life and distance
    // matter.
    if (!unit.Target || SkillConfig->SpellRange <= 0 || SkillConfig->ReachesFromAnywhere()) {
        return true;
    }
    return !unit.Target->IsDie() && unit.IsWithinReach(*unit.Target, SkillConfig->SpellRange);
}

bool SkillAbility::MustWait() const {
    // Either cast would be refused, and the skill would still wait out its cooldown.
    const CombatEntity& unit = *OwnerEntity();
    return unit.IsSpelling() || (SkillConfig->Id == SkillId::kJump && unit.IsWindingUp());
}

// Does not check readiness itself; RunAbility asks CanFire first.
void SkillAbility::Fire() {
    if (IsOtherFire()) {
        return;
    }

    CombatEntity& unit = *OwnerEntity();
    SpellComponent& spells = *unit.GetComponent<SpellComponent>();
    const Ref<CombatEntity> target = unit.Target;
    const Ref<CombatEntity> origin =
        SkillConfig->PointerSelectOriginType == PointerSelectOriginType::Self ? Ref(unit) : target;

    switch (SkillConfig->TargetSelectType) {
        case SkillTargetSelectType::Auto:
            spells.SpellWithTargetAwait(*this, target);
            break;
        case SkillTargetSelectType::BodyCollideSelect:
            spells.SpellWithDirectAwait(*this, Heading(unit.ModelPosition(), target->ModelPosition()),
                                        target->ModelPosition());
            break;
        case SkillTargetSelectType::AreaSelect:
            // The arguments are swapped compared with the case above: where that one would give
            // 90, this gives 270.
            spells.SpellWithDirectAwait(*this, Heading(target->ModelPosition(), unit.ModelPosition()),
                                        target->ModelPosition());
            break;
        case SkillTargetSelectType::PointerSelect:
            spells.SpellWithPointAwait(*this, origin->Position);
            break;
        case SkillTargetSelectType::CircleAreaSelect:
            // Each target found gets its own cast. When none is found nothing is cast, yet
            // RunAbility has already restarted the cooldown.
            for (const Ref<CombatEntity>& found : SkillSearchTarget::FindCircleAreaTargets(
                     *CombatContext::Instance, *origin, SkillConfig->AffectTargetType, SkillConfig->CircleAreaRadius)) {
                spells.SpellWithTargetAwait(*this, found);
            }
            break;
        case SkillTargetSelectType::PlayerSelect:
        case SkillTargetSelectType::Other:
            break;
    }
}

// Returns true for these ids even when no action could be created, so Fire does not fall back on
// an ordinary cast.
bool SkillAbility::IsOtherFire() {
    switch (SkillConfig->Id) {
        case SkillId::kShadowStrikes:
        case SkillId::kVolley:
            FireAtAllTargets(*this, *OwnerEntity());
            return true;
        case SkillId::kRush:
            FireRush(*this, *OwnerEntity());
            return true;
        case SkillId::kJump:
            FireJump(*this, *OwnerEntity());
            return true;
        default:
            return false;
    }
}

Ref<SkillExecution> SkillAbility::CreateExecution() {
    return OwnerEntity()->CreateChild<SkillExecution>(*this);
}

bool SkillAbility::Affects(const CombatEntity& target) const {
    if (SkillConfig->AffectTargetType == SkillAffectTargetType::Self) {
        return OwnerEntity() == &target;
    }
    const bool isFriend = target.IsHero == OwnerEntity()->IsHero;
    // Both sides are truth values. For a skill that affects SelfTeam, a friend gives true == true
    // and is affected, the caster included; for EnemyTeam the right side is false, so only a
    // target of the other side matches.
    return isFriend == (SkillConfig->AffectTargetType == SkillAffectTargetType::SelfTeam);
}

void SkillAbility::ApplyAbilityEffectsTo(const Ref<CombatEntity>& target) {
    if (IsAlive(target) && OwnerEntity() && Affects(*target)) {
        for (const Ref<Effect>& effect : SkillConfig->Effects) {
            ApplyEffectTo(*target, effect);
        }
    }
}

// Makes none of the checks of ApplyAbilityEffectsTo. RushComponent relies on that when it passes
// the caster itself at the arena's edge.
void SkillAbility::ApplyAbilityEffectByIndex(CombatEntity& target, size_t index) {
    if (!SkillConfig->Effects.empty()) {
        ApplyEffectTo(target, SkillConfig->Effects.at(index));
    }
}

}  // namespace Fraymo::Combat::inline Skill
