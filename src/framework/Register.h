/*
 * Declares the one call that registers the framework's types.
 */
#pragma once

#include "framework/event/TypeList.h"

namespace Drom {

void RegisterFramework(TypeList& types);

}  // namespace Drom
