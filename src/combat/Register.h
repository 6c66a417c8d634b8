#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The ".skill" and ".status" assets, and the components that skill templates carry.
void RegisterCombat(TypeList& types);

}  // namespace Kivo
