#pragma once

#include "combat/combatant/CombatTypes.h"

namespace Fraymo::Combat {

class Effect;

inline namespace Ability {

/// Something a combatant can do or has: a skill, a status, a kind of action. A child of that combatant.
class AbilityEntity : public OwnedEntity {
public:
    void TryActivateAbility() { ActivateAbility(); }

    /// Destroys the ability.
    virtual void EndAbility() { Destroy(*this); }

    /// Rolls the effect's probability and turns it into an action of the owner. A failure is logged and goes no
    /// further.
    void ApplyEffectTo(CombatEntity& target, const Ref<Effect>& effect);

    bool Enable = true;
    int Level = 1;

protected:
    virtual void ActivateAbility() {}
};

/// One use of an ability. A child of the combatant, for as long as it runs.
class AbilityExecution : public OwnedEntity {
public:
    void Awake(Ability::AbilityEntity& ability) { AbilityEntity = ability; }

    virtual void BeginExecute() {}

    /// Destroys the execution.
    void EndExecute() { Destroy(*this); }

    /// Empty when the ability is no `T`.
    template <class T>
    Ptr<T> GetAbility() const {
        return dynamic_cast<T*>(AbilityEntity.Get());
    }

    Weak<Ability::AbilityEntity> AbilityEntity;
};

}  // namespace Ability
}  // namespace Fraymo::Combat
