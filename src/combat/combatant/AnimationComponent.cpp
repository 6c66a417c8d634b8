/*
 * Passes poses, flying and triggers on to the model's animator, and does nothing for them when
 * there is none. Setup reads the attack times once, so the owner's model and AttackId must be set
 * before it.
 */
#include "combat/combatant/AnimationComponent.h"

#include "combat/combatant/CombatEntity.h"
#include "combat/core/Rounding.h"
#include "config/Lookups.h"
#include "engine/core/Random.h"
#include "view/unit/AnimatorUtility.h"

namespace Fraymo::Combat {
namespace {

constexpr int kAttackVariants = 3;
constexpr int kDefaultAttackMs = 500;

}  // namespace

void AnimationComponent::Setup() {
    animator_ = OwnerEntity()->ModelObject->GetComponentInChildren<Engine::Animator>();
    if (const auto attack = Kivo::ArmsNormalSkillConfigUtility::GetConfig(OwnerEntity()->AttackId)) {
        atkAnimationClipLengths_ = {{AnimatorName::Attack1, attack->AtkCd.at(0)},
                                    {AnimatorName::Attack2, attack->AtkCd.at(1)}};
    }
}

void AnimationComponent::Idle() {
    Strike(Kivo::ChickenPose::Idle);
}

void AnimationComponent::Walk() {
    Strike(Kivo::ChickenPose::Walk);
}

void AnimationComponent::Run() {
    Strike(Kivo::ChickenPose::Run);
}

void AnimationComponent::Move() {
    // An owner with a MoveActionId other than 0 walks; 0 means that it runs.
    if (OwnerEntity()->MoveActionId != 0) {
        Walk();
    } else {
        Run();
    }
}

void AnimationComponent::Fly(bool on) {
    if (animator_) {
        Kivo::ChickenPose::Fly(*animator_, on);
    }
}

void AnimationComponent::Attack() {
    // The upper bound is exclusive, hence the + 1. The number is padded to two digits to match the
    // trigger names: 1 gives "Attack01", 3 gives "Attack03".
    Attack(fmt::format("Attack{:02}", Engine::Random::Range(1, kAttackVariants + 1)));
}

void AnimationComponent::Attack(const std::string& trigger) {
    if (animator_) {
        animator_->SetTrigger(trigger);
    }
}

void AnimationComponent::Spell() {
    Attack(AnimatorName::Spell);
}

int AnimationComponent::AnimationClipLength(const std::string& name) const {
    return CeilToMilliseconds(Kivo::AnimatorUtility::GetAnimationClipLength(*animator_, name));
}

// Setup stores times for "Attack01" and "Attack02" only, so "Attack03" gets the default of 500, as
// does every name when the owner's attack has no configuration.
int AnimationComponent::AttackClipLength(const std::string& name) const {
    return atkAnimationClipLengths_.contains(name) ? atkAnimationClipLengths_.at(name) : kDefaultAttackMs;
}

void AnimationComponent::Strike(void (*pose)(Engine::Animator&)) {
    if (animator_) {
        pose(*animator_);
    }
}

}  // namespace Fraymo::Combat
