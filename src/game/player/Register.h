#pragma once

#include "framework/event/TypeList.h"

namespace Kivo {

// Takes the type list by reference, for the player module's registrations.
void RegisterPlayer(TypeList& types);

}  // namespace Kivo
