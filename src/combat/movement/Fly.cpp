/*
 * Sends a fallen combatant along an arc and hides its model when the time is up. The action ends
 * at once, while the component flies on.
 */
#include "combat/movement/Fly.h"

#include "combat/combatant/AnimationComponent.h"

namespace Fraymo::Combat {

void FlyAction::ApplyFly() {
    const EndOnExit end(*this);
    Creator->GetOrAddComponent<FlyComponent>().Begin(*this);
}

void FlyComponent::Begin(const FlyAction& action) {
    Launch({.to = action.TargetPos,
            .seconds = action.Duration,
            .height = action.Height,
            .factor = action.Factor,
            .facing = Engine::PathFacing::AlongPath});
    OwnerEntity()->PlayAnim(AnimatorName::Die, true);
}

void FlyComponent::Update() {
    // The pause check comes before `TimeIsUp`, which would advance the clock.
    if (!IsRunning() || Time::TimeScale() == 0 || !TimeIsUp()) {
        return;
    }

    // Control is not returned as in `Land`: the agents stay off.
    StopArc();
    if (const Handle<GameObject>& model = OwnerEntity()->ModelObject) {
        model->SetActive(false);
    }
}

}  // namespace Fraymo::Combat
