#pragma once

#include "combat/status/kinds/CastingStatus.h"

// Statuses that act when their owner dies.

namespace Fraymo::Combat::inline Status {

/// Casts its skill at every living friend nearby. Extend parameters: radius.
class StatusBloodThirsty final : public CastingStatus {
    void ActivateAbility() override;
    void OnDeadEvent() const;

    float radius_ = 2;
};

/// Blows up where the owner fell, unless the owner was busy with a skill.
class StatusSelfExplosion final : public CastingStatus {
    void ActivateAbility() override;
};

/// Keeps the fallen owner in sight for a moment, then flies it off the field backwards.
/// Extend parameters: seconds of flight, height, the arc's factor, seconds before it.
class StatusDieFly final : public StatusAbility {
public:
    void Update() override;

private:
    void ActivateAbility() override;
    void Fly();

    float duration_ = 1;
    float height_ = 5;
    float factor_ = 0.5f;
    bool isDead_ = false;
    std::optional<GameTimer> timer_;
};

/// Brings the owner back from under a tombstone. After that it has to cool down, and a death meanwhile waits for it.
/// Extend parameters: milliseconds of lying dead, the share of health it returns with, milliseconds of cooling down.
class StatusReborn final : public CastingStatus {
public:
    /// The owner lies under its tombstone and will rise from it, unless the rebirth is still cooling down. The stone's
    /// time line may be over by then: it does not stop for a pause.
    bool IsAboutToRise() const { return isDead_ && !isReborn_; }

    void Update() override;

private:
    void ActivateAbility() override;
    void OnDeadEvent();
    void OnReborn();

    float hpPct_ = 1;
    bool isDead_ = false;
    bool isReborn_ = false;  ///< Cooling down.
    std::optional<GameTimer> rebornTimer_;
    std::optional<GameTimer> cdTimer_;
    Weak<SkillAbility> dieEffectAbility_;
};

}  // namespace Fraymo::Combat::inline Status
