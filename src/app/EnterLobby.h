#pragma once

#include "framework/Game.h"

namespace Kivo {

namespace Events {

struct EnterLobbyFinish {
    Ref<Scene> ZoneScene;
    Ref<Scene> CurrentScene;
};

}  // namespace Events

namespace EnterLobbyHelper {

/// Changes to the farm and builds it from the player's record: after a login, and after a battle.
DromTask<> EnterLobbyAsync(Scene& zoneScene);

}  // namespace EnterLobbyHelper
}  // namespace Kivo
