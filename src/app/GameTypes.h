#pragma once

#include "framework/Game.h"

namespace Kivo {

/// Every hook, handler, screen creator and scene component of the game, from the lowest folder up.
TypeList GameTypes();

}  // namespace Kivo
