#pragma once

#include <string>

#include "framework/Game.h"

namespace Kivo::EventType {

/// The player may play.
struct LoginFinish {
    Ref<Scene> ZoneScene;
    std::string Account;  ///< The key of the record: the typed name, or the platform user's open id.
};

}  // namespace Kivo::EventType
