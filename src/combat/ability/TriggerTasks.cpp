/*
 * Spawns objects with a trigger collider and passes each touch on to the task's callback. The
 * flying kind moves in Update until its timer runs out, while the standing kind only waits for its
 * lifetime. Both destroy themselves, which also removes the object.
 */
#include "combat/ability/TriggerTasks.h"

#include "combat/combatant/CombatEntity.h"

namespace Fraymo::Combat {
namespace {

constexpr float kStepPerFrame = 0.1f;

}  // namespace

void TriggerTask::SpawnTrigger(const Handle<GameObject>& prefab, Vec3 position, float yaw) {
    const Handle<Engine::Collider> trigger = Spawn(prefab, position, yaw).GetComponent<Engine::Collider>();

    // The object outlives the task by the rest of a frame.
    trigger->triggerEntered.Add([task = Weak(this)](Engine::Collider& other) {
        Log::Debug("OnTriggerEnterCallback OnTriggerEnter {}", other.Owner().name);
        if (task && !task->IsDisposed() && task->OnCollisionCallback) {
            task->OnCollisionCallback(other);
        }
    });
}

DromTask<> CastDirectFlyProjectileTask::ExecuteTaskAsync() {
    SpawnTrigger(data_.ProjectilePrefab, OwnerEntity()->Position + Engine::kUp, data_.DirectAngle);
    // Update does the flying from here on, so the caller is not held up for the flight.
    AddComponent<UpdateComponent>();
    co_return;
}

void CastDirectFlyProjectileTask::Update() {
    if (spawned_) {
        // The step counts frames, not time: at 60 frames a second this makes 6 units a second.
        spawned_->SetPosition(spawned_->Position() + spawned_->Forward() * kStepPerFrame);
    }
    // Kept last, because finishing destroys the task.
    flyTimer_.UpdateAsFinish(Time::DeltaTime(), [this] { Destroy(*this); });
}

DromTask<> CreateColliderTask::ExecuteTaskAsync() {
    SpawnTrigger(data_.ColliderPrefab, data_.Position, data_.Direction);
    co_await EndAfter(data_.LifeTime);
}

}  // namespace Fraymo::Combat
