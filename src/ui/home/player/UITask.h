#pragma once

#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

/// The screen with the tabs for tasks, achievements and the manual. Only the manual has content: it becomes a component
/// of this one when it is first selected.
struct UITaskComponent final : Entity, IAwake<> {
    enum class TabState { None = 0, Task = 1, Achievement = 2, Manual = 3 };

    Handle<GameObject> taskTab;
    Handle<GameObject> achievementTab;
    Handle<GameObject> manualTab;
    TabState tabState = TabState::Manual;
};

namespace UITaskHelper {

DromTask<> Create(Ref<Scene> domainScene);

}  // namespace UITaskHelper

void RegisterUITask(TypeList& types);

}  // namespace Kivo
