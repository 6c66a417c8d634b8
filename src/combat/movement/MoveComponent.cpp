#include "combat/movement/MoveComponent.h"

#include "combat/combatant/CombatEntity.h"

namespace Fraymo::Combat {
namespace {

constexpr float kMaxAcceleration = 100;
constexpr float kArrivalMargin = 0.1f;
constexpr float kNormalPriority = 0.5f;
constexpr float kThinnestShare = 0.001f;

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

    // An approach that makes no headway decides anew by itself: meanwhile its walker goes round the others, not
    // through them.
    aiPath_->pushesThrough = false;
    Anchor();
}

void MoveComponent::Update() {
    const CombatEntity& unit = *OwnerEntity();
    if (unit.IsDie() || !aiPath_ || !aiPath_->IsEnabled()) {
        return;
    }

    // One that stands still keeps its target in reach while it makes room.
    if (!IsAlive(unit.Target)) {
        aiPath_->MakeRoom(Time::DeltaTime());
        return;
    }
    aiPath_->SetDestination(unit.Target->ModelPosition());
    if (aiPath_->canMove) {
        aiPath_->Step(Time::DeltaTime());
    } else {
        aiPath_->MakeRoom(Time::DeltaTime());
    }
}

void MoveComponent::EnableMove() {
    if (!IsHeld() && aiPath_ && aiPath_->IsEnabled()) {
        aiPath_->canMove = true;
    }
}

void MoveComponent::DisableMove() {
    if (aiPath_) {
        aiPath_->canMove = false;
        Relax();
    }
}

void MoveComponent::Hold() {
    ++holds_;
    DisableMove();
    Anchor();
}

void MoveComponent::Release() {
    holds_ = std::max(holds_ - 1, 0);
    Anchor();
}

void MoveComponent::Squeeze(float radiusLoss, float priorityGain) {
    aiPath_->radius = std::max(aiPath_->radius - radiusLoss, initRadius_ * kThinnestShare);

    // Its body in the crowd keeps its size: it gets through by insisting, and presses into nobody.
    if (rvo_) {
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

void MoveComponent::Anchor() {
    // One that cannot walk cannot make room either.
    if (rvo_) {
        rvo_->SetAnchored(IsHeld() || aiPath_->maxSpeed <= 0);
    }
}

}  // namespace Fraymo::Combat
