/*
 * Gives tasks their shared life: spawn an object, wait, destroy the task, and with it the object.
 * The fixed-time tasks here differ only in what they spawn and how long they wait.
 */
#include "combat/ability/AbilityTask.h"

namespace Fraymo::Combat {
namespace {

constexpr int kExplosionMs = 800;
constexpr int kAnimationMs = 1000;

}  // namespace

GameObject& AbilityTask::Spawn(const Handle<GameObject>& prefab, Vec3 position, float yaw) {
    // Placed before it enters the scene, so that it touches and emits nothing where the template lay.
    const Ref<GameObject> copy = prefab->Clone();
    copy->SetLocalPose(position, Engine::FromEuler({0, yaw, 0}), copy->LocalScale());
    copy->SetActive(true);
    copy->SetParent(nullptr);
    spawned_ = copy;
    TaskState = AbilityTaskState::Executing;
    return *copy;
}

DromTask<> AbilityTask::EndAfter(int milliseconds) {
    // A wait that reports false skips the destroy.
    if (co_await Wait(milliseconds)) {
        Destroy(*this);
    }
}

// Cleans up for each kind of task, also for one that spawned nothing and still holds an empty
// handle.
void AbilityTask::OnDestroy() {
    TaskState = AbilityTaskState::Ended;
    Engine::Destroy(spawned_);
}

DromTask<> CreateEffectTask::ExecuteTaskAsync() {
    Spawn(data_.EffectPrefab, data_.Position, data_.Direction);
    co_await EndAfter(data_.LifeTime);
}

void CreateExplosionTask::Awake(const Handle<GameObject>& explosionPrefab, Vec3 targetPoint) {
    explosionPrefab_ = explosionPrefab;
    targetPoint_ = targetPoint;
}

// Not a coroutine itself: the explosion appears during the call, and the caller gets the task of
// the wait.
DromTask<> CreateExplosionTask::ExecuteTaskAsync() {
    Spawn(explosionPrefab_, targetPoint_);
    return EndAfter(kExplosionMs);
}

DromTask<> PlayAnimationTask::ExecuteTaskAsync() {
    return EndAfter(kAnimationMs);
}

}  // namespace Fraymo::Combat
