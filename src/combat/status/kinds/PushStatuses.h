#pragma once

#include "combat/status/StatusAbility.h"

// Statuses that move their owner once, the moment they arrive.

namespace Fraymo::Combat::inline Status {

/// Throws the owner backwards through the air, within the field. Nobody can target it while the status lasts.
/// Extend parameters: distance, seconds, height.
class StatusCrit final : public StatusAbility {
    void ActivateAbility() override;
};

/// Pushes the owner away from the caster. Extend parameters: distance, seconds.
class StatusKnockBack final : public StatusAbility {
    void ActivateAbility() override;
};

}  // namespace Fraymo::Combat::inline Status
