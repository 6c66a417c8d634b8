/*
 * Works out a healing, gives it to the target and announces it. The blood-suck component feeds the
 * same action from the damage its combatant causes.
 */
#include "combat/action/CureAction.h"

#include "combat/action/DamageAction.h"
#include "combat/core/ExpressionHelper.h"
#include "combat/core/Rounding.h"

namespace Fraymo::Combat {

void CureAction::ApplyCure() {
    const EndOnExit end(*this);
    // Without an effect, the CureValue set by the caller stands.
    if (CureEffect) {
        const float attackPower = Creator->Attributes().AttackPower().Value;
        CureValue = ToInt(ExpressionHelper::Evaluate(CureEffect->CureValueFormula.Value(),
                                                     {{FormulaWord::kOwnAttackPower, attackPower}}));
    }
    if (!Target->CurrentHealth.IsFull()) {
        Target->ReceiveCure(*this);
    }
    Announce(ActionPointType::PostGiveCure, ActionPointType::PostReceiveCure);
}

void DamageBloodSuckComponent::Setup(float factor) {
    Factor = factor;
    // The listener captures this component, which is why OnDestroy removes it.
    listener_ = OwnerEntity()->ListenActionPoint(ActionPointType::PostCauseDamage, [this](ActionExecution& hit) {
        if (const Ref<CureAction> cure = hit.Creator->CureActionAbility->TryCreateAction()) {
            cure->Target = hit.Creator;
            // Counts the hit's DamageValue: 40 damage at a factor of 0.25 cures 10.
            cure->CureValue = ToInt(static_cast<float>(dynamic_cast<DamageAction&>(hit).DamageValue) * Factor);
            cure->ApplyCure();
        }
    });
}

}  // namespace Fraymo::Combat
