/*
 * Moves a combatant along its facing, frame by frame, until it meets an enemy or the edge of the
 * arena. ApplyRush reads the numbers and passes them to a RushComponent on the creator, which
 * carries the charge on after the action has ended. Its Update either takes the next step or calls
 * End, which delivers the skill's first effect, pushes an enemy away and gives control back.
 */
#include "combat/movement/Rush.h"

#include "combat/combatant/AnimationComponent.h"
#include "combat/combatant/CombatContext.h"
#include "combat/core/NumberText.h"
#include "combat/movement/Knockback.h"
#include "combat/skill/SkillAbility.h"
#include "combat/skill/SkillSearchTarget.h"

namespace Fraymo::Combat {
namespace {

constexpr float kLookAheadSteps = 1.1f;

}  // namespace

void RushAction::ApplyRush() {
    const EndOnExit end(*this);
    ReadExtendParams(Ability->SkillConfig->ExtendParams, RushSpeed, Duration, Distance);
    Creator->GetOrAddComponent<RushComponent>().Begin(*this);
}

// Copies what the charge needs, because the action ends as soon as ApplyRush returns.
void RushComponent::Begin(const RushAction& action) {
    ability_ = action.Ability;
    speed_ = action.RushSpeed;
    pushSeconds_ = action.Duration;
    pushDistance_ = action.Distance;
    Start(0);
    TakeControl();
    OwnerEntity()->GetComponent<AnimationComponent>()->Move();
}

void RushComponent::Update() {
    if (!IsRunning()) {
        return;
    }

    const CombatEntity& unit = *OwnerEntity();
    if (unit.IsDie()) {
        // It may be reborn, and must not charge on then.
        state_ = State::Stop;
        ReturnControl();
        return;
    }

    const CombatContext& context = *CombatContext::Instance;
    const Vec3 forward = Engine::Normalized({unit.Forward().x, 0, unit.Forward().z});
    const float step = speed_ * Time::DeltaTime();
    const Vec3 next = unit.ModelPosition() + forward * step;
    // The edge is tested ahead of the body, not at its centre: radius 0.5, speed 10 and a frame of
    // 0.02 s give a step of 0.2, so the point lies 0.5 + 0.22 = 0.72 ahead.
    const Vec3 ahead = unit.ModelPosition() + forward * (unit.Radius() + step * kLookAheadSteps);

    const auto enemy = SkillSearchTarget::FindTargetInArea(context, unit, SkillAffectTargetType::EnemyTeam, next);
    if (!enemy && context.Arena->IsVaildArea(ahead, 1)) {
        unit.ModelObject->SetPosition(next);
    } else {
        End(enemy);
    }
}

void RushComponent::End(const Ref<CombatEntity>& enemy) {
    CombatEntity& unit = *OwnerEntity();
    // Set before the effect goes out, so that whatever the effect sets off finds the charge
    // stopped.
    state_ = State::Stop;
    ability_->ApplyAbilityEffectByIndex(enemy ? *enemy : unit, 0);
    if (enemy) {
        unit.KnockbackActionAbility->Push({enemy}, pushDistance_, pushSeconds_);
    }
    ReturnControl();
    unit.GetComponent<AnimationComponent>()->Idle();
    unit.Idle();
}

}  // namespace Fraymo::Combat
