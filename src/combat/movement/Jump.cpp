/*
 * Carries a combatant to the edge of its target and casts the skill from there. During the flight
 * an execution of that skill is held open; on landing it is ended and the real cast follows, if
 * jumper, target and ability still exist.
 */
#include "combat/movement/Jump.h"

#include "combat/combatant/AnimationComponent.h"
#include "combat/combatant/CombatContext.h"
#include "combat/core/NumberText.h"
#include "combat/skill/SkillAbility.h"
#include "combat/skill/SkillExecution.h"
#include "combat/skill/SpellComponent.h"

namespace Fraymo::Combat {
namespace {

constexpr float kJumpMargin = 0.1f;

}  // namespace

void JumpAction::ApplyJump() {
    const EndOnExit end(*this);
    // With another number of pieces the action keeps the duration and height it had.
    ReadExtendParams(Ability->SkillConfig->ExtendParams, Duration, Height);
    if (IsAlive(Target) && IsAlive(Creator)) {
        Creator->GetOrAddComponent<JumpComponent>().Begin(*this);
    }
}

void JumpComponent::Begin(const JumpAction& action) {
    const CombatEntity& unit = *OwnerEntity();
    ability_ = action.Ability;
    target_ = action.Target;

    const float bodies = unit.Radius() + target_->Radius();
    const Vec3 back = unit.Position - target_->ModelPosition();
    // The bodies just touch, on the side the jumper comes from: from x 10 to a target at x 4, with
    // radii 0.5 and 1, it lands at x 5.5. Height is left out of the direction.
    const Vec3 landing = target_->ModelPosition() + Engine::Normalized({back.x, 0, back.z}) * bodies;
    triggerDistance_ = bodies + kJumpMargin;

    // The target may be in the air itself.
    const Vec3 ground = CombatContext::Instance->Arena->OnGround(landing);
    Launch({.to = ground, .seconds = action.Duration, .height = action.Height}).SetEase(Engine::Ease::InOutQuint);
    unit.GetComponent<AnimationComponent>()->Fly(true);
    // Also ends the execution that an interrupted earlier leap still held.
    HoldLanding();
}

void JumpComponent::Update() {
    if (!IsRunning()) {
        return;
    }

    if (TimeIsUp()) {
        End();
    } else {
        ClearLandingPlace(triggerDistance_);
    }
}

void JumpComponent::End() {
    CombatEntity& unit = *OwnerEntity();
    Land();
    // Comes before the cast below, so that the held execution is gone when the real one begins.
    LetGoOfLanding();
    if (!IsAlive(target_)) {
        unit.Idle();
    } else if (!unit.IsDie() && ability_) {
        unit.GetComponent<SpellComponent>()->SpellWithPoint(*ability_, unit.ModelPosition());
    }
}

void JumpComponent::HoldLanding() {
    LetGoOfLanding();
    // A jumper that is already casting gets no held execution.
    if (ability_ && !OwnerEntity()->IsSpelling()) {
        landingPlace_ = ability_->CreateExecution();
        landingPlace_->Hold();
    }
}

void JumpComponent::LetGoOfLanding() {
    // It may have ended by itself during the flight.
    if (landingPlace_ && !landingPlace_->IsDisposed()) {
        landingPlace_->EndExecute();
    }
    landingPlace_ = nullptr;
}

}  // namespace Fraymo::Combat
