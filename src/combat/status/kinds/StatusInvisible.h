#pragma once

#include "combat/status/StatusAbility.h"

namespace Fraymo::Combat::inline Status {

/// Nobody can target the owner, and its first few choices of a target are ambushes on the enemy's back rows.
/// Extend parameters: how many of the farthest to choose from, how many ambushes, half the angle of view.
class StatusInvisible final : public StatusAbility {
public:
    bool EnableSelectTargetPolicy() const { return times_ < searchTimes_; }

    /// Uses up an ambush: the farthest enemies in view, or else the farthest anywhere.
    Combatants SelectTargetPolicy();

    /// Puts the owner on the free place nearest to `target`.
    void Flash(CombatEntity& target) const;

private:
    void ActivateAbility() override;

    int targetCount_ = 5;
    int searchTimes_ = 1;
    float angle_ = 15;
    int times_ = 0;
};

}  // namespace Fraymo::Combat::inline Status
