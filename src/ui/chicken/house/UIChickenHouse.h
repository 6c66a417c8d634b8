#pragma once

#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

/// The screen that a tap on the house opens. Its two tabs, the room and the recast list, are its components: each is
/// made when it is first selected, and follows the record from then on, also while it is hidden.
struct UIChickenHouseComponent final : Entity, IAwake<> {
    enum class TabState { None = 0, Room = 1, Clone = 2 };

    Handle<GameObject> roomTab;
    Handle<GameObject> cloneTab;
    TabState tabState = TabState::Clone;
};

namespace UIChickenHouseHelper {

DromTask<> Create(Ref<Scene> domainScene);
Ref<UIChickenHouseComponent> Get(const Ref<Scene>& domainScene);

}  // namespace UIChickenHouseHelper

void RegisterUIChickenHouse(TypeList& types);

}  // namespace Kivo
