#include "combat/ability/AbilityTask.h"

namespace Fraymo::Combat {

GameObject& AbilityTask::Spawn(const Handle<GameObject>& prefab, Vec3 position, float yaw) {
    // Placed before it enters the scene, so that it touches and emits nothing where the template lay.
    const Ref<GameObject> copy = prefab->Clone();
    copy->SetLocalPose(position, Engine::FromEuler({0, yaw, 0}), copy->LocalScale());
    copy->SetActive(true);
    copy->SetParent(nullptr);
    spawned_ = copy;
    return *copy;
}

DromTask<> AbilityTask::EndAfter(int milliseconds) {
    if (co_await Wait(milliseconds)) {
        Destroy(*this);
    }
}

void AbilityTask::OnDestroy() {
    Engine::Destroy(spawned_);
}

DromTask<> CreateEffectTask::ExecuteTaskAsync() {
    Spawn(data_.EffectPrefab, data_.Position, data_.Direction);
    co_await EndAfter(data_.LifeTime);
}

}  // namespace Fraymo::Combat
