/*
 * Walks a combatant to a point and, through MotionComponent, keeps one without a living target
 * strolling. The two meet in the walker's IsStop: while it is set, MotionComponent lets the rest
 * run out and then calls SetTarget, which clears it until the path's end is reached.
 */
#include "combat/movement/RvoAgentComponent.h"

#include "combat/combatant/CombatEntity.h"
#include "engine/core/Random.h"

namespace Fraymo::Combat {

void RvoAgentComponent::Setup() {
    agent_ = OwnerEntity()->ModelObject->GetComponent<Engine::PathAgent>();
    agent_->groundMask = Engine::Layer::Ground;
}

void RvoAgentComponent::SetTarget(Vec3 target) {
    target_ = target;
    IsStop = false;
}

void RvoAgentComponent::Update() {
    if (IsStop || OwnerEntity()->IsDie() || !agent_ || !agent_->IsEnabled()) {
        return;
    }
    agent_->SetDestination(target_);
    agent_->Step(Time::DeltaTime());
    IsStop = agent_->ReachedEndOfPath();
}

void MotionComponent::Setup(float reach, float restSeconds) {
    origin_ = OwnerEntity()->ModelPosition();
    reach_ = reach;
    restTimer_.emplace(restSeconds);
}

void MotionComponent::Update() {
    RvoAgentComponent& walker = *OwnerEntity()->GetComponent<RvoAgentComponent>();
    if (!walker.IsStop || IsAlive(OwnerEntity()->Target)) {
        return;
    }

    restTimer_->UpdateAsFinish(Time::DeltaTime(), [&] {
        restTimer_->Reset();
        const float x = Engine::Random::Range(-reach_, reach_);
        const float z = Engine::Random::Range(-reach_, reach_);
        // Measured from the fixed origin, so that strolls do not add up to a drift. A reach of 3
        // allows corners about 4.2 away.
        walker.SetTarget(origin_ + Vec3(x, 0, z));
    });
}

}  // namespace Fraymo::Combat
