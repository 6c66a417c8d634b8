#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/action/Effect.h"

namespace Fraymo::Combat {

/// One healing.
class CureAction final : public ActionExecution {
public:
    /// Gives the health, announces it (also when none was missing), and ends.
    void ApplyCure();

    Ref<Combat::CureEffect> CureEffect;  ///< Empty when `CureValue` is set directly.
    int CureValue = 0;
};

class CureActionAbility final : public ActionAbility<CureAction> {};

/// Heals its combatant by a share of all the damage that it causes.
class DamageBloodSuckComponent final : public CombatantComponent {
public:
    void Setup(float factor = 1);
    void OnDestroy() override { listener_->Remove(); }

    float Factor = 1;

private:
    ListenerHandle listener_;
};

}  // namespace Fraymo::Combat
