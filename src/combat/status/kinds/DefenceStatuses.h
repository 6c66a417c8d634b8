#pragma once

#include "combat/status/kinds/CastingStatus.h"

// Statuses that change the damage their owner is about to take.

namespace Fraymo::Combat::inline Status {

/// Absorbs damage until it breaks, which casts its skill and ends it. Extend parameters: its share of the owner's
/// health.
class StatusShield final : public CastingStatus {
public:
    void ResetShieldValue() { shieldValue_ = shieldMaxValue_; }

private:
    void ActivateAbility() override;
    void Absorb(DamageAction& hit);

    int shieldValue_ = 0;
    int shieldMaxValue_ = 0;
};

/// Takes a share off every hit and gives it back to the attacker. Extend parameters: that share.
class StatusRebound final : public StatusAbility {
    void ActivateAbility() override;
    void Reflect(DamageAction& hit) const;

    float factor_ = 0.2f;
};

}  // namespace Fraymo::Combat::inline Status
