/*
 * Declares the single call that registers the whole shell.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterShell(TypeList& types);

}  // namespace Kivo
