#include "combat/movement/MoveComponent.h"

#include "combat/combatant/CombatEntity.h"
#include "combat/movement/Knockback.h"

namespace Fraymo::Combat {
namespace {

constexpr float kMaxAcceleration = 100;
constexpr float kArrivalMargin = 0.1f;
constexpr float kNormalPriority = 0.5f;
constexpr float kThinnestShare = 0.001f;

/// One that stands makes room for those who ended up on it, unless a push is carrying it: that goes straight.
void MakeRoom(const CombatEntity& unit, Engine::PathAgent& agent) {
    const auto push = unit.GetComponent<KnockbackComponent>();
    if (!push || !push->IsRunning()) {
        agent.MakeRoom(Time::DeltaTime());
    }
}

}  // namespace

void MoveComponent::Setup() {
    const CombatEntity& unit = *OwnerEntity();
    aiPath_ = unit.ModelObject->GetComponent<Engine::PathAgent>();
    rvo_ = unit.ModelObject->GetComponent<Engine::AvoidanceAgent>();

    initRadius_ = aiPath_->radius;
    aiPath_->maxSpeed = unit.Attributes().MoveSpeed().Value;
    aiPath_->maxAcceleration = kMaxAcceleration;
    aiPath_->endReachedDistance = initRadius_ + kArrivalMargin;
    aiPath_->groundMask = Engine::Layer::Ground;
}

void MoveComponent::Update() {
    const CombatEntity& unit = *OwnerEntity();
    if (unit.IsDie() || !aiPath_ || !aiPath_->IsEnabled()) {
        return;
    }

    // One that stands still keeps its target in reach while it makes room.
    if (!IsAlive(unit.Target)) {
        MakeRoom(unit, *aiPath_);
        return;
    }
    aiPath_->SetDestination(unit.Target->ModelPosition());
    if (aiPath_->canMove) {
        aiPath_->Step(Time::DeltaTime());
    } else {
        MakeRoom(unit, *aiPath_);
    }
}

void MoveComponent::EnableMove() {
    if (aiPath_ && aiPath_->IsEnabled()) {
        aiPath_->canMove = true;
    }
}

void MoveComponent::DisableMove() {
    if (aiPath_) {
        aiPath_->canMove = false;
        Relax();
    }
}

void MoveComponent::Squeeze(float radiusLoss, float priorityGain) {
    aiPath_->radius = std::max(aiPath_->radius - radiusLoss, initRadius_ * kThinnestShare);
    if (rvo_) {
        rvo_->radius = aiPath_->radius;
        rvo_->priority = std::min(rvo_->priority + priorityGain, 1.0f);
    }
}

void MoveComponent::Relax() {
    if (aiPath_) {
        aiPath_->radius = initRadius_;
    }
    if (rvo_) {
        rvo_->radius = initRadius_;
        rvo_->priority = kNormalPriority;
    }
}

void MoveComponent::SwitchRvo(bool on) {
    if (aiPath_) {
        aiPath_->SetEnabled(on);
    }
    if (rvo_) {
        rvo_->SetEnabled(on);
    }
}

}  // namespace Fraymo::Combat
