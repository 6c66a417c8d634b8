/*
 * Declares the one call that registers the battle's types.
 */
#pragma once

#include "framework/Game.h"

namespace Kivo {

void RegisterBattle(TypeList& types);

}  // namespace Kivo
