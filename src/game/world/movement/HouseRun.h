#pragma once

#include "framework/Game.h"

namespace Kivo {

/// Sends its chicken into the house: it runs there, shrinks, and its unit is removed. A chicken that is breeding or in
/// the air finishes that first. Removing the component calls the chicken back.
struct HouseFlagComponent final : Entity, IAwake<>, IDestroy {
    Ref<DromCancellationToken> timer;
};

void RegisterHouseRun(TypeList& types);

}  // namespace Kivo
