/*
 * Watches whether a combatant that walks to its target gets anywhere, and reacts in two steps.
 * Enter starts the walk and notes the position; Update gathers frames into short windows and hands
 * each full one to JudgeWindow, which adds a window without headway to markingTime and squeezes
 * the body. Once that sum passes its limit, Update sends the combatant to Idle. Exit stops the
 * walk, clears the counts and undoes the squeeze.
 */
#include "combat/movement/ReadyAttackComponent.h"

#include <glm/gtx/norm.hpp>

#include "combat/combatant/AnimationComponent.h"
#include "combat/combatant/CombatEntity.h"
#include "combat/movement/MoveComponent.h"

namespace Fraymo::Combat {
namespace {

constexpr float kBeginMarkingTest = 0.35f;
constexpr float kMaxMarkingTime = 0.5f;
constexpr float kMarkingFactor = 0.1f;
constexpr float kWindowSeconds = 0.16666667f;
constexpr int kFewestSamples = 2;
constexpr float kRadiusLossPerSecond = 10;
constexpr float kPriorityGainPerSecond = 0.5f;

}  // namespace

void ReadyAttackComponent::Enter() {
    CombatEntity& unit = *OwnerEntity();
    if (!Move().IsMoving()) {
        Move().EnableMove();
        // One that is flying through the air keeps that animation.
        if (Move().IsMoving() && !unit.IsTargetInRange()) {
            unit.GetComponent<AnimationComponent>()->Move();
        }
    }
    // Enter may be called again during an approach; only the call that starts it sets the window's
    // beginning.
    if (!std::exchange(isRunning_, true)) {
        prePos_ = unit.ModelPosition();
    }
}

void ReadyAttackComponent::Exit() {
    if (Move().IsMoving()) {
        Move().DisableMove();
        OwnerEntity()->GetComponent<AnimationComponent>()->Idle();
    }
    if (std::exchange(isRunning_, false)) {
        Reset();
        Move().Relax();
    }
}

void ReadyAttackComponent::Update() {
    CombatEntity& unit = *OwnerEntity();
    const float frameTime = Time::DeltaTime();
    // A frame time of zero must stop here, since the window length below is divided by it.
    if (!isRunning_ || frameTime == 0 || unit.IsDie() || !IsAlive(unit.Target) || !Move().IsMoving()) {
        return;
    }

    headway_.attackMoveTime += frameTime;
    if (headway_.markingTime > kMaxMarkingTime) {
        unit.Idle();
        return;
    }
    if (headway_.attackMoveTime <= kBeginMarkingTest) {
        return;
    }

    headway_.markingSampleTime += frameTime;
    // Long frames fall back on the minimum: at 0.1 s a frame the quotient is about 1.67, so 2
    // applies and the third sample closes the window with 0.3 s in it.
    if (++headway_.markingSampleCount > std::max(Engine::ToInt(kWindowSeconds / frameTime), kFewestSamples)) {
        JudgeWindow(frameTime);
    }
}

void ReadyAttackComponent::JudgeWindow(float frameTime) {
    const Vec3 position = OwnerEntity()->ModelPosition();
    if (glm::distance2(prePos_, position) < Move().Agent().maxSpeed * frameTime * kMarkingFactor) {
        // A window with headway does not lower this sum. Two stuck windows of 0.3 s make 0.6,
        // which is above 0.5, so the following Update gives up.
        headway_.markingTime += headway_.markingSampleTime;
        Move().Squeeze(kRadiusLossPerSecond * frameTime, kPriorityGainPerSecond * headway_.markingSampleTime);
    }
    headway_.markingSampleCount = 0;
    headway_.markingSampleTime = 0;
    prePos_ = position;
}

MoveComponent& ReadyAttackComponent::Move() const {
    return *OwnerEntity()->GetComponent<MoveComponent>();
}

}  // namespace Fraymo::Combat
