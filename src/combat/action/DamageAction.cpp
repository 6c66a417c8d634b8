/*
 * Settles one hit from roll to death. The source picks how the amount is found: attack power
 * against defence, or the effect's formula. Listeners hear of the amount before it is taken and
 * again afterwards, and the action ends itself on leaving ApplyDamage.
 */
#include "combat/action/DamageAction.h"

#include "combat/core/Chance.h"
#include "combat/core/ExpressionHelper.h"

namespace Fraymo::Combat {
namespace {

// Rounds up, so 7 at a factor of 1.5 becomes 11.
int Scaled(int amount, const FloatNumeric& factor) {
    return CeilToInt(static_cast<double>(factor.Value) * amount);
}

}  // namespace

void DamageAction::ApplyDamage() {
    const EndOnExit end(*this);
    PreProcess();
    Target->ReceiveDamage(*this);
    Announce(ActionPointType::PostCauseDamage, ActionPointType::PostReceiveDamage);
    // Waits until the listeners have run, so they react to the hit before the target falls.
    Target->DieIfOutOfHealth();
}

void DamageAction::PreProcess() {
    if (DamageSource == DamageSource::Attack) {
        RollAttack();
    } else {
        RollFormula();
    }
    Announce(ActionPointType::PreCauseDamage, ActionPointType::PreReceiveDamage);
}

void DamageAction::RollAttack() {
    AttributeComponent& attacker = Creator->Attributes();
    AttributeComponent& defender = Target->Attributes();
    // The three rolls are independent, so one hit can be critical, blocked and dodged at once.
    IsCritical = Chance::Roll(attacker.CriticalProbability().Value);
    IsBlock = Chance::Roll(defender.Block().Value);
    IsDodge = Chance::Roll(defender.Dodge().Value);

    // At least 1 before the factors: attack 30 against defence 50 still gives 1. Attack 100
    // against 40 gives 60, a critical multiple of 2 makes 120, and a block at 0.5 brings it back
    // to 60.
    DamageValue = CeilToInt(std::max(1.0f, attacker.AttackPower().Value - defender.AttackDefense().Value));
    if (IsCritical) {
        DamageValue = Scaled(DamageValue, attacker.CriticalMultiple());
    }
    if (IsBlock) {
        DamageValue = Scaled(DamageValue, defender.DaReduce());
    }
    if (IsDodge) {
        // A dodged hit still runs through ReceiveDamage and the announcements, with an amount of
        // 0.
        DamageValue = 0;
    }
}

// Needs a DamageEffect, unlike RollAttack.
void DamageAction::RollFormula() {
    AttributeComponent& attacker = Creator->Attributes();
    const bool isSkill = DamageSource == DamageSource::Skill;
    // A skill effect with CanProbTrigger off is critical without a roll, provided that CanCrit is
    // on.
    const bool needsNoRoll = isSkill && !DamageEffect->CanProbTrigger;
    IsCritical = DamageEffect->CanCrit && (needsNoRoll || Chance::Roll(attacker.CriticalProbability().Value));

    DamageValue = ParseDamage();
    if (isSkill && IsCritical) {
        DamageValue = Scaled(DamageValue, attacker.CriticalMultiple());
    }
}

int DamageAction::ParseDamage() const {
    return ToInt(ExpressionHelper::Evaluate(DamageEffect->DamageValueFormula.Value(),
                                            {{FormulaWord::kOwnAttackPower, Creator->Attributes().AttackPower().Value},
                                             {FormulaWord::kTargetMaxHealth, Target->CurrentHealth.MaxValue}}));
}

void DamageActionAbility::Hit(const Ref<CombatEntity>& target, DamageSource source,
                              const Ref<DamageEffect>& effect) const {
    if (const Ref<DamageAction> action = TryCreateAction()) {
        action->Target = target;
        action->DamageSource = source;
        action->DamageEffect = effect;
        action->ApplyDamage();
    }
}

}  // namespace Fraymo::Combat
