/*
 * Turns an effect of an ability into an action of the ability's owner. A chance roll comes first.
 * Damage then goes straight through the owner's damage ability, a cure becomes a cure action, and
 * every other effect becomes an assign action, each filled in and applied at once.
 */
#include "combat/ability/AbilityEntity.h"

#include "combat/action/AssignEffectAction.h"
#include "combat/action/CureAction.h"
#include "combat/action/DamageAction.h"
#include "combat/core/Chance.h"

namespace Fraymo::Combat {
namespace {

void Cure(CombatEntity& healer, CombatEntity& target, const Ref<CureEffect>& effect) {
    // Empty while the healer's cure ability is disabled; the cure is then dropped without a word.
    if (const Ref<CureAction> action = healer.CureActionAbility->TryCreateAction()) {
        action->Target = target;
        action->CureEffect = effect;
        action->ApplyCure();
    }
}

void Assign(AbilityEntity& source, CombatEntity& target, const Ref<Effect>& effect) {
    const Ref<AssignEffectAction> action = source.OwnerEntity()->AssignEffectActionAbility->TryCreateAction();
    if (!action) {
        return;
    }

    action->Target = target;
    action->SourceAbility = source;
    action->Effect = effect;
    // Has to come before the action is applied, because the status is attached and activated from
    // this same config object.
    if (const Ref<AddStatusEffect> addition = effect.As<AddStatusEffect>()) {
        addition->AddStatus->Prepare(addition->Params);
    }
    action->ApplyAssignEffect();
}

}  // namespace

void AbilityEntity::ApplyEffectTo(CombatEntity& target, const Ref<Effect>& effect) {
    Engine::Guarded([&] {
        // An earlier effect of the same list may have ended this ability.
        if (IsDisposed() || !Chance::Applies(effect->TriggerProbability)) {
            return;
        }

        if (const Ref<DamageEffect> damage = effect.As<DamageEffect>()) {
            OwnerEntity()->DamageActionAbility->Hit(target, DamageSource::Skill, damage);
        } else if (const Ref<CureEffect> cure = effect.As<CureEffect>()) {
            Cure(*OwnerEntity(), target, cure);
        } else {
            Assign(*this, target, effect);
        }
    });
}

}  // namespace Fraymo::Combat
