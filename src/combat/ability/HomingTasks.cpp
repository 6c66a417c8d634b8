/*
 * Flies projectiles at a living target by re-aiming at its current position on every step, so a
 * moving target is still hit. The loop waits between steps, and Advance does the moving and
 * reports the hit. The volley task starts one arcing flight per target and waits for them
 * together.
 */
#include "combat/ability/HomingTasks.h"

#include "combat/combatant/CombatEntity.h"
#include "combat/core/Rounding.h"
#include "framework/task/DromTaskHelper.h"

namespace Fraymo::Combat {
namespace {

constexpr int kStepMs = 10;
constexpr float kStepLength = 0.2f;
constexpr float kHitDistance = 0.1f;
constexpr float kFullLift = 45;
constexpr float kSteepestLift = 42;

}  // namespace

DromTask<> HomingProjectileTask::ExecuteTaskAsync() {
    if (data_.TargetEntity) {
        const Vec3 start = OwnerEntity()->ModelPosition() + Engine::kUp;
        const float firstDistance = glm::distance(start, data_.TargetEntity->ModelPosition());
        Spawn(data_.ProjectilePrefab, start);

        // Checked again after each wait, since the projectile, the thrower or the target may have
        // gone in the meantime.
        while (spawned_ && IsAlive(OwnerEntity()) && IsAlive(data_.TargetEntity)) {
            if (Advance(firstDistance)) {
                if (OnEnterCallback) {
                    OnEnterCallback();
                }
                break;
            }
            co_await Wait(kStepMs);
        }
    }
    // Also reached without a target: nothing was spawned then, but the task still waits out
    // FlyTime.
    co_await EndAfter(TruncateToMilliseconds(data_.FlyTime));
}

bool HomingProjectileTask::Advance(float firstDistance) {
    GameObject& projectile = *spawned_;
    const Vec3 aim = data_.TargetEntity->ModelPosition() + Engine::kUp;
    const float distance = glm::distance(projectile.Position(), aim);
    // Within one step of the aim it snaps there, so it cannot overshoot and circle.
    if (distance <= kStepLength) {
        projectile.SetPosition(aim);
        return true;
    }

    projectile.LookAt(aim);
    // Capped at 1 for a target that runs away. With a first distance of 10 and 5 still to go, 0.5
    // remains and the arc lifts by 22.5 degrees.
    const float lift = Lift(distance < firstDistance ? distance / firstDistance : 1);
    // LookAt has just reset the rotation, so the lift does not add up from step to step.
    projectile.SetRotation(projectile.Rotation() * Engine::FromEuler({-lift, 0, 0}));
    projectile.SetPosition(projectile.Position() + projectile.Forward() * kStepLength);
    return glm::distance(projectile.Position(), aim) < kHitDistance;
}

float CastTargetTrackingProjectileTask::Lift(float remaining) const {
    // At the start 45 * 1 is cut to 42; from about 0.93 of the way downwards the product itself
    // applies.
    return std::min(kFullLift * remaining, kSteepestLift);
}

DromTask<> CastMutipleTargetsFlyProjectileTask::ExecuteTaskAsync() {
    std::vector<DromTask<>> flights;
    for (const Weak<CombatEntity>& target : data_.Targets) {
        const auto flight = OwnerEntity()->CreateChild<CastTargetTrackingProjectileTask>(
            HomingProjectileData{target, data_.ProjectilePrefab, data_.FlyTime});
        if (OnEnterCallback) {
            // Captures copies, not this task, so a flight can report its hit on its own.
            flight->OnEnterCallback = [hit = OnEnterCallback, target] { hit(*target); };
        }
        flights.push_back(flight->ExecuteTaskAsync());
    }

    co_await Drom::DromTaskHelper::WaitAll(std::move(flights));
    Destroy(*this);
}

}  // namespace Fraymo::Combat
