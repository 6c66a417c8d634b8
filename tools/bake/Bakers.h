#pragma once

#include "bake/core/Driver.h"

namespace Bake {

/// One baker for each kind of content in the game. Their jobs start in this order, so the slow ones come first.
BakerList AllBakers();

}  // namespace Bake
