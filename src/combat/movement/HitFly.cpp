/*
 * Throws a living combatant along an arc, clears its landing place shortly before the end and sets
 * it down there. The action only launches; the component's updates do the rest.
 */
#include "combat/movement/HitFly.h"

#include "combat/combatant/AnimationComponent.h"

namespace Fraymo::Combat {
namespace {

constexpr float kLandingMargin = 0.1f;

}  // namespace

void HitFlyAction::ApplyHitFly() {
    const EndOnExit end(*this);
    if (IsAlive(Creator)) {
        Creator->GetOrAddComponent<HitFlyComponent>().Begin(*this);
    }
}

void HitFlyComponent::Begin(const HitFlyAction& action) {
    triggerDist_ = OwnerEntity()->Radius() + kLandingMargin;
    Launch({.to = action.TargetPos, .seconds = action.Time, .height = action.Height});
    OwnerEntity()->GetComponent<AnimationComponent>()->Fly(true);
}

void HitFlyComponent::Update() {
    if (!IsRunning() || Time::TimeScale() == 0) {
        return;
    }

    // Death in the air cuts the flight short, and `Land` then puts the model at the end of the arc
    // at once.
    if (TimeIsUp() || OwnerEntity()->IsDie()) {
        Land();
    } else {
        ClearLandingPlace(triggerDist_);
    }
}

}  // namespace Fraymo::Combat
