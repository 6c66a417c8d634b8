/*
 * Keeps the clock and state of a forced movement and, for flights, the tween that carries the
 * model. A launch switches the combatant's path and avoidance agents off, and landing switches
 * them on again. The tween only moves the model: subclasses end the flight by their own clock.
 */
#include "combat/movement/Displacement.h"

#include "combat/combatant/AnimationComponent.h"
#include "combat/movement/BezierPath.h"
#include "combat/movement/Knockback.h"
#include "combat/movement/MoveComponent.h"

namespace Fraymo::Combat {

void DisplacementComponent::Start(float seconds) {
    timer_ = 0;
    duration_ = seconds;
    state_ = State::Running;
    OwnerEntity()->MoveStop();
}

bool DisplacementComponent::TimeIsUp() {
    // A duration of zero is up at the first call.
    timer_ += Time::DeltaTime();
    return timer_ >= duration_;
}

void DisplacementComponent::TakeControl() const {
    OwnerEntity()->GetComponent<MoveComponent>()->DisableRvo();
}

void DisplacementComponent::ReturnControl() const {
    OwnerEntity()->GetComponent<MoveComponent>()->EnableRvo();
}

Engine::Tween& ArcComponent::Launch(const Arc& arc) {
    // Ends an earlier flight first, so that two tweens never pull at one model. It has to precede
    // `Start`, since it sets the state to `Stop`.
    StopArc();
    Start(arc.seconds);
    TakeControl();
    targetPos_ = arc.to;
    isTrigger_ = false;

    GameObject& model = *OwnerEntity()->ModelObject;
    const Vec3 from = model.Position();
    // The factor scales the sum of both positions: from x 2 to x 6, 0.5 puts the control point at
    // x 4 and 0.75 at x 6.
    const std::array points{from, (from + arc.to) * arc.factor + Engine::kUp * arc.height, arc.to};
    tween_ = CurveTweenUtility::TweenBezier(model, points, arc.seconds, arc.facing);
    return *tween_;
}

void ArcComponent::ClearLandingPlace(float distance) {
    CombatEntity& unit = *OwnerEntity();
    if (!isTrigger_ && glm::distance(unit.Position, targetPos_) <= distance) {
        isTrigger_ = true;
        unit.KnockbackActionAbility->MakeRoomAt(targetPos_);
    }
}

void ArcComponent::Land() {
    StopArc();
    const CombatEntity& unit = *OwnerEntity();
    // The way points leave out the end of the curve, so the last gap is closed here.
    unit.ModelObject->SetPosition(targetPos_);
    unit.ModelObject->SetRotation(Engine::kNoRotation);
    unit.GetComponent<AnimationComponent>()->Fly(false);
    ReturnControl();
}

void ArcComponent::StopArc() {
    state_ = State::Stop;
    if (tween_) {
        tween_->Kill();
    }
}

}  // namespace Fraymo::Combat
