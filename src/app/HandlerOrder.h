#pragma once

#include "framework/event/TypeList.h"

namespace Kivo {

/// Settles, for every event with several handlers, which of them runs first.
void OrderHandlers(TypeList& types);

}  // namespace Kivo
