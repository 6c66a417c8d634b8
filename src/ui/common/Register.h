/*
 * Declares the single call that registers the shared screens and widgets.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterCommonScreens(TypeList& types);

}  // namespace Kivo
