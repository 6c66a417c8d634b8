#pragma once

#include <vector>

#include "combat/core/Entity.h"

// The classes of the fight that point at each other.

namespace Fraymo::Combat {

class ActionExecution;
class CombatContext;
class CombatEntity;

class AssignEffectActionAbility;
class AttackAbility;
class AttackActionAbility;
class CureAction;
class CureActionAbility;
class DamageAction;
class DamageActionAbility;
class FlyActionAbility;
class HitFlyActionAbility;
class JumpActionAbility;
class JumpToActionAbility;
class KnockbackActionAbility;
class MotionActionAbility;
class RushActionAbility;
class SpellActionAbility;

inline namespace Ability {
class AbilityEntity;
}

inline namespace Skill {
class SkillAbility;
class SkillConfigObject;
class SkillExecution;
}  // namespace Skill

inline namespace Status {
class StatusAbility;
class StatusConfigObject;
}  // namespace Status

using Combatants = std::vector<Ref<CombatEntity>>;

/// The combatants of one side by seat number, in the order they were seated.
using Seats = OrderedMap<int, Ref<CombatEntity>>;

/// A component of a combatant.
using CombatantComponent = EntityComponent<CombatEntity>;

/// An entity that belongs to a combatant: an ability, one use of it, a condition.
class OwnedEntity : public Entity {
public:
    /// The parent, when that is a combatant; so empty once this entity is destroyed.
    const Weak<CombatEntity>& OwnerEntity() const { return owner_; }

private:
    void OnSetParent(Entity& parent) final;

    Weak<CombatEntity> owner_;
};

}  // namespace Fraymo::Combat
