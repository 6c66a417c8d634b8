/*
 * Declares the one call that registers the battle screens' types.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterBattleScreens(TypeList& types);

}  // namespace Kivo
