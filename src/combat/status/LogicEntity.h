#pragma once

#include <optional>

#include "combat/status/StatusAbility.h"

namespace Fraymo::Combat::inline Status {

/// Fires one effect of a status at the status's owner, whenever the effect's trigger says. A child of that status.
class LogicEntity final : public Entity {
public:
    void Awake(const Ref<Combat::Effect>& effect) { Effect = effect; }

    /// Starts listening or counting. An instant effect fires now, and this entity is gone afterwards.
    void Arm();

    /// Damage comes from the status's caster, or from its owner when it has none. The dead are not cured, and an
    /// effect never sets itself off.
    void ApplyEffect();

    Ref<Combat::Effect> Effect;

private:
    ReentryGuard firing_;
};

/// Fires its entity's effect again and again, in game time and at most once a frame.
class LogicIntervalTriggerComponent final : public EntityComponent<LogicEntity> {
public:
    void Setup();
    void Update() override;

private:
    std::optional<GameTimer> intervalTimer_;  ///< Missing when the formula does not parse.
};

/// Advances a repeating timer by the frame, but by no more than one period.
void Repeat(GameTimer& timer, std::function<void()> onPeriod);

}  // namespace Fraymo::Combat::inline Status
