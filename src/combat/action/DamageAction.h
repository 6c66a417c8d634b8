#pragma once

#include "combat/action/ActionExecution.h"
#include "combat/action/Effect.h"

namespace Fraymo::Combat {

enum class DamageSource {
    Attack,  ///< Attack power against defence; can be critical, blocked and dodged.
    Skill,   ///< A formula; can be critical.
    Buff,    ///< A formula; a critical one only shows as such.
};

/// One hit.
class DamageAction final : public ActionExecution {
public:
    /// Works out the amount, announces it, takes the health, announces that, sees to a death, and ends.
    void ApplyDamage();

    Ref<Combat::DamageEffect> DamageEffect;  ///< Empty for a basic attack.
    Combat::DamageSource DamageSource = Combat::DamageSource::Attack;
    int DamageValue = 0;  ///< Listeners of the two points before the hit may change it.
    bool IsCritical = false;
    bool IsBlock = false;
    bool IsDodge = false;

private:
    void PreProcess();
    void RollAttack();
    void RollFormula();
    int ParseDamage() const;
};

class DamageActionAbility final : public ActionAbility<DamageAction> {
public:
    /// Creates and applies a hit, unless the ability is disabled.
    void Hit(const Ref<CombatEntity>& target, DamageSource source, const Ref<DamageEffect>& effect = nullptr) const;
};

}  // namespace Fraymo::Combat
