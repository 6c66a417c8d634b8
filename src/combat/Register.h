#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The ".skill", ".status" and ".attributes" assets, and the components that skill templates carry.
void RegisterCombat(TypeList& types);

}  // namespace Kivo
