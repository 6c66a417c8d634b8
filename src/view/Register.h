/*
 * Declares the one call that registers the view's component types.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterView(TypeList& types);

}  // namespace Kivo
