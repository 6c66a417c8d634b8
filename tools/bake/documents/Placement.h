#pragma once

#include "bake/core/Value.h"

namespace Bake {

/// Moves the placement keys that docs/screens.md lets a widget carry (`top`, `width`, `grow`, ...) into its
/// `RectTransform`, for `object` and all below it. Every child of a widget is a widget too, unless it has a `position`
/// or a `template`.
void GatherPlacement(Value& object, bool belowWidget = false);

}  // namespace Bake
