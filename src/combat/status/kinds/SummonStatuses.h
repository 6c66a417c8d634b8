#pragma once

#include "combat/status/StatusAbility.h"
#include "game/player/Hero.h"

// Statuses that add units to their owner's side. The newcomers get the status's own effects, and stay when it ends.

namespace Fraymo::Combat::inline Status {

class SummoningStatus : public StatusAbility {
protected:
    /// Calls `Summon` now, or, for a status that was brought into the battle, once everybody is seated.
    void SummonWhenSeated();

    /// The owner's side has as many units as it may.
    bool IsSideFull() const;

private:
    /// The owner lives.
    virtual void Summon(CombatEntity& owner) = 0;
};

/// Calls the NPC that the setup table names. Extend parameters: its share of the owner's attack, and of its health.
class StatusCall final : public SummoningStatus {
    void ActivateAbility() override;
    void Summon(CombatEntity& owner) override;

    float atkPct_ = 0;
    float hpPct_ = 0;
};

/// Copies the owner onto the free cells nearest to it. Extend parameters: how many, their share of attack and of
/// health.
class StatusClone final : public SummoningStatus {
    void ActivateAbility() override;
    void Summon(CombatEntity& owner) override;
    void CloneEntity(CombatEntity& owner, const Ref<Kivo::Infos::Hero>& record);

    int count_ = 0;
    float atkShare_ = 1;
    float hpShare_ = 1;
};

}  // namespace Fraymo::Combat::inline Status
