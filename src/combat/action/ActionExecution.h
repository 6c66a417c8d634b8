#pragma once

#include "combat/ability/AbilityEntity.h"
#include "combat/combatant/CombatEntity.h"

namespace Fraymo::Combat {

/// A label for listeners; no rule reads it.
enum class ActionType { SpellSkill, CauseDamage, GiveCure, AssignEffect };

/// Something one combatant does, mostly to another: a child of its creator, made by one of the creator's action
/// abilities, filled in, applied and destroyed.
class ActionExecution : public AbilityExecution {
public:
    void Awake() { Creator = OwnerEntity(); }

    /// Ends the action.
    void ApplyAction() { EndExecute(); }

    Combat::ActionType ActionType = Combat::ActionType::SpellSkill;
    Weak<CombatEntity> Creator;
    Weak<CombatEntity> Target;

protected:
    /// Ends the action when the scope is left, also by a failure.
    struct EndOnExit {
        explicit EndOnExit(ActionExecution& action) : action(action) {}
        ~EndOnExit() { action.ApplyAction(); }

        ActionExecution& action;
    };

    /// First on the creator, then on the target.
    void Announce(ActionPointType onCreator, ActionPointType onTarget) {
        Creator->TriggerActionPoint(onCreator, *this);
        Target->TriggerActionPoint(onTarget, *this);
    }
};

/// Makes a combatant's actions of one kind, for as long as it is enabled.
template <std::derived_from<ActionExecution> Action>
class ActionAbility : public AbilityEntity {
public:
    Ref<Action> CreateAction() const { return OwnerEntity()->template CreateAction<Action>(); }

    /// Empty while the ability is disabled or its combatant is gone.
    Ref<Action> TryCreateAction() const { return Enable && OwnerEntity() ? CreateAction() : nullptr; }
};

}  // namespace Fraymo::Combat
