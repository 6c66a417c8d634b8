/*
 * Once per period, puts the caster before a target, starts its attack animation and schedules a
 * delayed hit. BeginExecute reads the parameters that the later steps divide and count by. Update
 * keeps the time and calls CreateAttackAction, which goes on to Attack only where the caster has
 * room. The hit itself runs as a coroutine on the skill, apart from the frame timer.
 */
#include "combat/skill/executions/SkillExecution_1002.h"

#include "combat/ability/AbilityTask.h"
#include "combat/action/DamageAction.h"
#include "combat/combatant/AnimComponent.h"
#include "combat/combatant/CombatContext.h"
#include "combat/core/Chance.h"
#include "combat/movement/Knockback.h"

namespace Fraymo::Combat::inline Skill {
namespace {

constexpr float kStrikeGap = 0.1f;
constexpr int kHitLeadMs = 100;  // The hit falls this long before the next strike.
constexpr int kShortestWindUpMs = 100;

/// Waits on the skill and not on the execution: the last hit may fall after that has ended.
DromTask<> HitAfter(SkillAbility& skill, CombatEntity& target, int milliseconds) {
    if (co_await skill.Wait(milliseconds)) {
        skill.ApplyAbilityEffectByIndex(target, SkillExecution_1002::Damage);
    }
}

}  // namespace

void SkillExecution_1002::BeginExecute() {
    // The execution does not end here: the next Update finds the list empty and ends it.
    if (SkillTargets.empty()) {
        return;
    }

    CombatEntity& caster = *OwnerEntity();
    ReadExtendParams(ExtendParams(), atkcd_, totaTimes_, effectLifeTime_);
    prefabs_ = Prefab("Effect")->Children();
    caster.MoveStop();
    Own(caster.ListenActionPoint(ActionPointType::PreReceiveDamage,
                                 [](ActionExecution& hit) { dynamic_cast<DamageAction&>(hit).DamageValue = 0; }));
    SkillAbility().ApplyAbilityEffectByIndex(caster, Invincible);
}

void SkillExecution_1002::Update() {
    // Counted before the check for the end, so that the last strike gets its full time too: three
    // strikes of 0.5 s end after about 1.5 s.
    const bool strikeIsOver = isRunning_ && atktimer_ >= atkcd_;
    if (strikeIsOver) {
        ++atkTimes_;
    }
    if (SkillTargets.empty() || !IsAlive(OwnerEntity()) || atkTimes_ >= totaTimes_) {
        EndExecute();
        return;
    }

    if (strikeIsOver || !isRunning_) {
        isRunning_ = true;
        atktimer_ = 0;
        // Two targets and four strikes give the indices 0, 1, 1, 1. The list cannot be empty here,
        // so size() - 1 does not wrap. A strike that CreateAttackAction skips still uses up its
        // period.
        CreateAttackAction(*SkillTargets[std::min<size_t>(atkTimes_, SkillTargets.size() - 1)]);
    }
    atktimer_ += Time::DeltaTime();
}

void SkillExecution_1002::CreateAttackAction(CombatEntity& target) {
    if (target.IsDie()) {
        return;
    }

    const CombatEntity& caster = *OwnerEntity();
    const Arena& arena = *CombatContext::Instance->Arena;
    const float distance = target.Radius() + caster.Radius() + kStrikeGap;
    const Vec3 place = arena.OnGround(target.ModelPosition() + target.Forward() * distance);
    if (arena.IsVaildCricleArea(place, caster.Radius())) {
        caster.ModelObject->SetPosition(place);
        caster.ModelObject->LookAt(target.ModelPosition());
        Attack(target);
        caster.KnockbackActionAbility->MakeRoomAt(place);
    }
}

void SkillExecution_1002::Attack(CombatEntity& target) {
    CombatEntity& caster = *OwnerEntity();
    const std::string& animation = SkillAbility().SkillConfig->Animation;
    AnimComponent& anim = *caster.GetComponent<AnimComponent>();
    const float length = anim.ClipLength(animation);
    // Fits the clip to the period: 1.2 s of animation in 0.6 s plays at speed 2. A zero on either
    // side falls back to normal speed.
    anim.SetAnimSpeed(animation, atkcd_ > 0 && length > 0 ? length / atkcd_ : 1);
    caster.PlayAnim(animation, false);

    // A period of 0.5 s puts the hit at 400 ms; 0.125 s would leave 25 ms, which is raised to 100.
    HitAfter(SkillAbility(), target, std::max(CeilToMilliseconds(atkcd_) - kHitLeadMs, kShortestWindUpMs)).Coroutine();
    if (const Handle<GameObject> effect = Chance::AnyOf(prefabs_)) {
        const CreateEffectTaskData show{target.ModelPosition(), 0, effect, CeilToMilliseconds(effectLifeTime_)};
        caster.CreateChild<CreateEffectTask>(show)->ExecuteTaskAsync().Coroutine();
    }
}

}  // namespace Fraymo::Combat::inline Skill
