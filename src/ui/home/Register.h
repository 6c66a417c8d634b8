/*
 * Declares the single call that registers the home screens' types.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterHomeScreens(TypeList& types);

}  // namespace Kivo
