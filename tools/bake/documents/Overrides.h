#pragma once

#include "bake/core/Value.h"

namespace Bake {

/// Lays the map `changes` over the map `base`. Maps merge member by member, and anything else replaces what was there.
/// Three keys are special:
///  - `children`: an entry merges into the child of the same name, or else is appended;
///  - `edit`: a map from the name or path of a descendant to the changes for it. What is not found is left for the
///    engine, which also knows the objects that a `template` brings;
///  - `without`: a list of keys to remove.
void Override(Value& base, const Value& changes);

}  // namespace Bake
