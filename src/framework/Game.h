#pragma once

#include <functional>
#include <vector>

#include "framework/entity/SceneFactory.h"
#include "framework/event/EventSystem.h"
#include "framework/task/DromCancellationToken.h"
#include "framework/task/DromTask.h"
#include "framework/timer/TimeHelper.h"

/// The root of the framework. Including this gives entities, scenes, hooks, events, tasks and the clock.
namespace Drom::Game {

/// The root scene, "Process", made on first use. While the game closes it is the one being disposed.
Ref<Drom::Scene> Scene();

inline Drom::EventSystem& EventSystem() {
    return Drom::EventSystem::Instance();
}

void Update();
void LateUpdate();

/// Disposes the root scene and everything under it, drops every pending wait and the registry.
/// The game can be started again afterwards.
void Close();

/// What `FrameFinish` runs, once.
std::vector<std::function<void()>>& FrameFinishCallback();
void FrameFinish();

}  // namespace Drom::Game
