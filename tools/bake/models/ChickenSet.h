#pragma once

#include <string>

#include "bake/core/Workbench.h"

namespace Bake {

/// Bakes "models/chickens/<set>.yaml" into:
///  - the parts "Parts/<set>_head", "_body", "_wing_left", "_wing_right" and "_tail";
///  - their icons "Icons/<set>_<slot>", and the whole chicken as "Icons/set_<set>";
///  - when its body moves sockets, a skeleton "Rigs/<set>" that has them there.
void BakeChickenSet(Workbench& bench, const std::string& file);

}  // namespace Bake
