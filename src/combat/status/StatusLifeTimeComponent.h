#pragma once

#include "combat/core/Rounding.h"
#include "combat/status/StatusAbility.h"

namespace Fraymo::Combat::inline Status {

/// Ends its status when the status's game time has run out. A status without one lasts the whole battle.
class StatusLifeTimeComponent final : public EntityComponent<StatusAbility> {
public:
    void Setup(uint32_t milliseconds) { Restart(milliseconds); }

    /// Throws for 0.
    void Restart(uint32_t milliseconds) { lifeTimer_ = GameTimer(ToSeconds(static_cast<float>(milliseconds))); }

    void Update() override {
        if (lifeTimer_) {
            lifeTimer_->UpdateAsFinish(Time::DeltaTime(), [this] { OwnerEntity()->EndAbility(); });
        }
    }

private:
    std::optional<GameTimer> lifeTimer_;
};

}  // namespace Fraymo::Combat::inline Status
