#pragma once

#include "combat/action/ActionExecution.h"

namespace Fraymo::Combat {

/// A basic attack in melee: the wind-up, the hit and the rest of the animation.
class AttackAction final : public ActionExecution {
public:
    /// The hit lands even when either side dies during the wind-up.
    DromTask<> ApplyAttackAwait();

    /// The same without the waits.
    void ApplyAttack();

    std::string AnimationClipName;
    int PreAttackTime = 1000;  ///< Milliseconds before the hit.
    int PostAttackTime = 300;  ///< Milliseconds after it; the rest of the clip when the model has that.

private:
    void PreProcess();
    void Attack();
    void Finish();
};

class AttackActionAbility final : public ActionAbility<AttackAction> {};

/// The hit of an attack. It ends as soon as it has begun.
class AttackExecution final : public AbilityExecution {
public:
    void BeginExecute() override;

    Weak<Combat::AttackAction> AttackAction;
};

class AttackAbility final : public AbilityEntity {
public:
    Ref<AttackExecution> CreateExecution() { return OwnerEntity()->CreateChild<AttackExecution>(*this); }
};

}  // namespace Fraymo::Combat
