#pragma once

#include "combat/status/kinds/CastingStatus.h"

namespace Fraymo::Combat::inline Status {

/// Infects the enemies around its living owner again and again. Extend parameters: seconds between, radius.
class StatusPlague final : public CastingStatus {
public:
    void Update() override;

private:
    void ActivateAbility() override;

    float radius_ = 5;
    std::optional<GameTimer> timer_;
};

/// A melee attack on one infected enemy hurts all of them.
class StatusPlagueHurt final : public CastingStatus {
    void ActivateAbility() override;
    void OnPostGiveAttack(const ActionExecution& attack) const;
};

}  // namespace Fraymo::Combat::inline Status
