#pragma once

#include "combat/ability/AbilityTask.h"
#include "engine/physics/Collider.h"

// Tasks that hit whatever they touch. Their templates need a trigger collider.

namespace Fraymo::Combat::inline Ability {

using TouchCallback = std::function<void(Engine::Collider&)>;

class TriggerTask : public AbilityTask {
public:
    /// Called for every collider that enters, for as long as the task lives.
    TouchCallback OnCollisionCallback;

protected:
    /// Throws for a template that cannot feel anything.
    void SpawnTrigger(const Handle<GameObject>& prefab, Vec3 position, float yaw);
};

struct CastDirectFlyProjectileTaskData {
    Handle<GameObject> ProjectilePrefab;
    float DirectAngle = 0;  ///< Yaw in degrees.
};

/// Flies straight on from the combatant that owns it, a fixed step every frame, through all that it meets.
class CastDirectFlyProjectileTask final : public TriggerTask {
public:
    void Awake(CastDirectFlyProjectileTaskData data) { data_ = std::move(data); }
    /// Launches it and completes at once.
    DromTask<> ExecuteTaskAsync() override;
    void Update() override;

private:
    static constexpr float kFlySeconds = 3;

    CastDirectFlyProjectileTaskData data_;
    GameTimer flyTimer_{kFlySeconds};
};

struct CreateColliderTaskData {
    Vec3 Position{0};
    float Direction = 0;  ///< Yaw in degrees.
    Handle<GameObject> ColliderPrefab;
    int LifeTime = 0;  ///< Milliseconds on the wall clock.
};

/// A volume that stays where it is put.
class CreateColliderTask final : public TriggerTask {
public:
    void Awake(CreateColliderTaskData data) { data_ = std::move(data); }
    DromTask<> ExecuteTaskAsync() override;

private:
    CreateColliderTaskData data_;
};

}  // namespace Fraymo::Combat::inline Ability
