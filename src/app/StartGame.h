#pragma once

#include "framework/Game.h"

namespace Kivo {

namespace EventType {

/// The tables are loaded and the zone scene exists.
struct AppStartInitFinish {
    Ref<Scene> ZoneScene;
};

}  // namespace EventType

enum class LoginMode { Platform, Account };

/// Starts the game on the running engine. The login screen follows within a few ticks, and the game closes with the
/// engine.
void StartGame(LoginMode login);

void RegisterStartUp(TypeList& types);

}  // namespace Kivo
