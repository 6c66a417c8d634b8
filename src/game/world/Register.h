/*
 * Declares the single call that registers the farm's systems and handlers.
 */
#pragma once

#include "framework/event/TypeList.h"

namespace Kivo {

void RegisterWorld(TypeList& types);

}  // namespace Kivo
