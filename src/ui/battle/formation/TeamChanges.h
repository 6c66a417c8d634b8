#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The handlers by which chickens join the team from the package, and leave it for the package.
void RegisterTeamChanges(TypeList& types);

}  // namespace Kivo
