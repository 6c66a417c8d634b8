#pragma once

#include "combat/status/kinds/CastingStatus.h"

// Statuses that replace their owner's basic attack or add something to it.

namespace Fraymo::Combat::inline Status {

/// Shoots in place of the basic attack.
class StatusRanged final : public CastingStatus {
public:
    void Attack(const Ref<CombatEntity>& target) const;

private:
    void ActivateAbility() override;
};

/// Strikes all around in place of the basic attack.
class StatusSwing final : public CastingStatus {
public:
    void Attack(const Ref<CombatEntity>& target) const;

private:
    void ActivateAbility() override;
};

/// Follows something that its owner did with a cast at the owner's current target. It never follows itself up.
class FollowUpStatus : public CastingStatus {
protected:
    void FollowUp(ActionPointType point, std::function<void(CombatEntity& target)> cast);

    float probability_ = 1;

private:
    ReentryGuard casting_;
};

/// After causing damage. Extend parameters: probability.
class StatusBash final : public FollowUpStatus {
    void ActivateAbility() override;
};

/// After causing damage, always.
class StatusBleeding final : public FollowUpStatus {
    void ActivateAbility() override;
};

/// After a melee attack; the owner also gets the status's own effects. Extend parameters: probability.
class StatusBloodSuck final : public FollowUpStatus {
    void ActivateAbility() override;
};

/// After causing damage, on the ground under the target. Extend parameters: probability.
class StatusEarthQuake final : public FollowUpStatus {
    void ActivateAbility() override;
};

/// Finishes off an enemy that an attack or spell left weak. Extend parameters: the share of health that is weak.
class StatusKill final : public CastingStatus {
    void ActivateAbility() override;
    void OnStrike(const ActionExecution& action);
    DromTask<> Execute(Ref<CombatEntity> target);

    float targetHpPct_ = 0.2f;
    bool spelling_ = false;
};

}  // namespace Fraymo::Combat::inline Status
