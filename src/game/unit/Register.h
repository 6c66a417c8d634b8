/*
 * Declares the one call that adds the unit types to a type list.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterUnits(TypeList& types);

}  // namespace Kivo
