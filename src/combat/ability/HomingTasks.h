#pragma once

#include "combat/ability/AbilityTask.h"

// Projectiles that cannot miss. They are children of the combatant that throws them, and fly by the wall clock.

namespace Fraymo::Combat::inline Ability {

struct HomingProjectileData {
    Weak<CombatEntity> TargetEntity;
    Handle<GameObject> ProjectilePrefab;
    float FlyTime = 0;  ///< Seconds for which it lingers after its flight.
};

/// Flies until it hits, or until its thrower or its target dies.
class HomingProjectileTask : public AbilityTask {
public:
    void Awake(HomingProjectileData data) { data_ = std::move(data); }
    DromTask<> ExecuteTaskAsync() final;

    std::function<void()> OnEnterCallback;

private:
    /// Degrees above the straight line, with `remaining` (1 down to 0) of the way ahead.
    virtual float Lift(float remaining) const = 0;

    /// One step; true when it was the last.
    bool Advance(float firstDistance);

    HomingProjectileData data_;
};

/// Flies straight.
class CastTargetFlyProjectileTask final : public HomingProjectileTask {
    float Lift(float /*remaining*/) const override { return 0; }
};

/// Flies in an arc.
class CastTargetTrackingProjectileTask final : public HomingProjectileTask {
    float Lift(float remaining) const override;
};

struct CastMultipleTargetsFlyProjectileTaskData {
    std::vector<Weak<CombatEntity>> Targets;
    Handle<GameObject> ProjectilePrefab;
    float FlyTime = 0;
};

/// Throws one arcing projectile at each target.
class CastMutipleTargetsFlyProjectileTask final : public AbilityTask {
public:
    void Awake(CastMultipleTargetsFlyProjectileTaskData data) { data_ = std::move(data); }
    DromTask<> ExecuteTaskAsync() override;

    std::function<void(CombatEntity&)> OnEnterCallback;

private:
    CastMultipleTargetsFlyProjectileTaskData data_;
};

}  // namespace Fraymo::Combat::inline Ability
