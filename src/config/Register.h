/*
 * Declares the call that adds the config component's hooks to a type list.
 */
#pragma once

#include "framework/event/TypeList.h"

namespace Kivo {

void RegisterConfig(TypeList& types);

}  // namespace Kivo
