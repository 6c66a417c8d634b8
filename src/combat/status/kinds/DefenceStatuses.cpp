/*
 * Changes the size of a hit before the owner takes it. Both classes listen for PreReceiveDamage
 * and write a new DamageValue into the action itself, so whoever reads it later sees the reduced
 * number. The dynamic_cast is to a reference and throws if the action is not a DamageAction.
 */
#include "combat/status/kinds/DefenceStatuses.h"

#include "combat/action/DamageAction.h"

namespace Fraymo::Combat::inline Status {
namespace {

/// What is left of `amount` after `taken`; never below 0.
int Remainder(int amount, int taken) {
    // Subtracts in double, where the difference of two ints cannot overflow.
    return std::max(0, ToInt(static_cast<double>(amount) - taken));
}

}  // namespace

void StatusShield::ActivateAbility() {
    StatusAbility::ActivateAbility();
    const double share = NumberOr(StatusConfigObject->ExtendParams, 0);
    // Rounds up: 0.25 of 410 health is 102.5 and gives 103 points. A share of 0 gives a shield
    // that lets hits through unchanged.
    shieldMaxValue_ = CeilToInt(share * OwnerEntity()->Attributes().HealthPoint().Value);
    ResetShieldValue();
    ability_ = AttachStatusSkill("Skill_1037_破盾");
    Listen(ActionPointType::PreReceiveDamage,
           [this](ActionExecution& hit) { Absorb(dynamic_cast<DamageAction&>(hit)); });
}

void StatusShield::Absorb(DamageAction& hit) {
    if (shieldValue_ <= 0) {
        return;
    }

    // Both remainders need the damage as it came in, before the next line changes it. A shield of
    // 100 turns a hit of 130 into 30 and breaks; a hit of 40 becomes 0 and leaves 60.
    const int damage = hit.DamageValue;
    hit.DamageValue = Remainder(damage, shieldValue_);
    shieldValue_ = Remainder(shieldValue_, damage);
    if (shieldValue_ == 0 && IsAlive(OwnerEntity())) {
        Spells().SpellWithPointAwait(*ability_, OwnerEntity()->Position);
        EndAbility();
    }
}

void StatusRebound::ActivateAbility() {
    StatusAbility::ActivateAbility();
    factor_ = Engine::Clamp01(NumberOr(StatusConfigObject->ExtendParams, factor_));
    Listen(ActionPointType::PreReceiveDamage,
           [this](ActionExecution& hit) { Reflect(dynamic_cast<DamageAction&>(hit)); });
}

void StatusRebound::Reflect(DamageAction& hit) const {
    // Rounds up, so at 0.2 a hit of 52 sends back 11 and leaves 41, and a hit of 1 is sent back
    // whole. The owner's part shrinks even when the attacker is dead and gets nothing.
    const int rebound = CeilToInt(static_cast<double>(factor_) * hit.DamageValue);
    hit.DamageValue = Remainder(hit.DamageValue, rebound);
    if (IsAlive(hit.Creator) && IsAlive(OwnerEntity())) {
        hit.Creator->ReceiveDamage(rebound);
        hit.Creator->DieIfOutOfHealth();
    }
}

}  // namespace Fraymo::Combat::inline Status
