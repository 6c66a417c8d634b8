#pragma once

#include "combat/combatant/CombatTypes.h"

namespace Fraymo::Combat::inline Ability {

enum class AbilityTaskState { Ready, Executing, Ended };

/// Something that a skill leaves in the world for a while: a projectile, a trigger volume, an effect.
/// It owns the scene object that it spawns, and destroys itself when it is done.
class AbilityTask : public OwnedEntity {
public:
    /// Completes when the task has done its work, or was destroyed.
    virtual DromTask<> ExecuteTaskAsync() = 0;

    AbilityTaskState TaskState = AbilityTaskState::Ready;  ///< Executing while its object is out.

protected:
    /// A copy of `prefab` in the scene, turned by `yaw` degrees and shown.
    GameObject& Spawn(const Handle<GameObject>& prefab, Vec3 position, float yaw = 0);

    /// Destroys the task after that long on the wall clock.
    DromTask<> EndAfter(int milliseconds);

    Handle<GameObject> spawned_;

private:
    void OnDestroy() final;
};

struct CreateEffectTaskData {
    Vec3 Position{0};
    float Direction = 0;
    Handle<GameObject> EffectPrefab;
    int LifeTime = 0;  ///< Milliseconds.
};

/// Shows an effect for a while.
class CreateEffectTask final : public AbilityTask {
public:
    void Awake(CreateEffectTaskData data) { data_ = std::move(data); }
    DromTask<> ExecuteTaskAsync() override;

private:
    CreateEffectTaskData data_;
};

/// Shows an explosion for its fixed time.
class CreateExplosionTask final : public AbilityTask {
public:
    void Awake(const Handle<GameObject>& explosionPrefab, Vec3 targetPoint);
    DromTask<> ExecuteTaskAsync() override;

private:
    Handle<GameObject> explosionPrefab_;
    Vec3 targetPoint_{0};
};

/// Lets the time of an animation pass.
class PlayAnimationTask final : public AbilityTask {
public:
    DromTask<> ExecuteTaskAsync() override;
};

}  // namespace Fraymo::Combat::inline Ability
