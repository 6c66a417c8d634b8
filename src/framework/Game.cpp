/*
 * Owns the root scene and passes each tick on to the framework's singletons. Scene creates the
 * root when first asked, and Close takes everything down so that a later call can start afresh.
 */
#include "framework/Game.h"

#include "framework/entity/ObjectPool.h"
#include "framework/task/ThreadSynchronizationContext.h"
#include "framework/util/ListComponent.h"

namespace Drom::Game {
namespace {

Ref<Drom::Scene> root;

}  // namespace

Ref<Drom::Scene> Scene() {
    if (!root) {
        root = EntitySceneFactory::CreateScene(0, SceneType::Process, "Process");
    }
    return root;
}

void Update() {
    ThreadSynchronizationContext::Instance().Update();
    TimeInfo::Instance().Update();
    EventSystem().Update();
}

void LateUpdate() {
    EventSystem().LateUpdate();
}

void Close() {
    if (root) {
        root->Dispose();
    }
    ThreadSynchronizationContext::Instance().Clear();
    Detail::TaskCore::AbandonAll();
    // Cleared only after the disposal: a hook that calls Scene meanwhile would otherwise create a
    // new root.
    root = nullptr;

    FrameFinishCallback().clear();
    EventSystem::Dispose();
    ObjectPool::Instance().Dispose();
    MonoPool::Instance().Dispose();
    IdGenerater::Reset();
}

std::vector<std::function<void()>>& FrameFinishCallback() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

void FrameFinish() {
    // Runs over a copy, because a callback may add to the list and move its storage.
    for (const std::function<void()>& callback : std::vector(FrameFinishCallback())) {
        callback();
    }
    FrameFinishCallback().clear();
}

}  // namespace Drom::Game
