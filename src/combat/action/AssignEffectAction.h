#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/action/Effect.h"
#include "combat/status/StatusAbility.h"

namespace Fraymo::Combat {

/// Gives its target an effect that is neither damage nor a cure. Only an `AddStatusEffect` does anything.
class AssignEffectAction final : public ActionExecution {
public:
    /// A status that does not stack and that the target holds already only has its life restarted, unannounced.
    void ApplyAssignEffect();

    Weak<Ability::AbilityEntity> SourceAbility;
    Ref<Combat::Effect> Effect;
    Ref<StatusAbility> Status;  ///< What was attached.
};

class AssignEffectActionAbility final : public ActionAbility<AssignEffectAction> {};

}  // namespace Fraymo::Combat
