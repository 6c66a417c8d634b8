/*
 * Puts the registration of the chicken screens behind one call.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterChickenScreens(TypeList& types);

}  // namespace Kivo
