/*
 * Attaches the status of an AddStatusEffect to the target, or renews the one it has. Other effects
 * end the action without a result.
 */
#include "combat/action/AssignEffectAction.h"

#include "combat/status/StatusFactory.h"
#include "combat/status/StatusLifeTimeComponent.h"

namespace Fraymo::Combat {

void AssignEffectAction::ApplyAssignEffect() {
    const EndOnExit end(*this);
    const Ref<AddStatusEffect> effect = Effect.As<AddStatusEffect>();
    if (!effect) {
        return;
    }

    const Ref<StatusConfigObject>& config = effect->AddStatus;
    if (!config->CanStack && Target->HasStatus(config->ID)) {
        // One that is permanent stays so.
        if (const auto life = Target->GetStatus(config->ID).GetComponent<StatusLifeTimeComponent>()) {
            life->Restart(effect->Duration);
        }
        return;
    }

    Status = StatusFactory::AttachTimed(*Target, config);
    // Caster, level and lifetime are set before the activation, so that the status finds them in
    // place when it starts. Listeners hear of it only once it is active.
    Status->Caster = Creator;
    Status->Level = SourceAbility->Level;
    Status->AddComponent<StatusLifeTimeComponent>(effect->Duration);
    Status->TryActivateAbility();
    Announce(ActionPointType::PostGiveStatus, ActionPointType::PostReceiveStatus);
}

}  // namespace Fraymo::Combat
