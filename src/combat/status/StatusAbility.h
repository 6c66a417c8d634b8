#pragma once

#include "combat/ability/AbilityEntity.h"
#include "combat/combatant/CombatEntity.h"
#include "combat/status/StatusConfigObject.h"

namespace Fraymo::Combat::inline Status {

/// Something that sits on a combatant for a while or for the whole battle. Activating it attaches its children, forbids
/// actions, modifies an attribute and arms its effects, as its configuration says; ending it undoes all that.
///
/// The classes in kinds/ add behaviour of their own.
class StatusAbility : public AbilityEntity {
public:
    void Awake(const Ref<Status::StatusConfigObject>& config);

    /// Also removes every listener of the status. Harmless the second time.
    void EndAbility() override;

    /// All of its effects, as actions of its owner.
    void ApplyAbilityEffectsTo(CombatEntity& target);

    Ref<Status::StatusConfigObject> StatusConfigObject;
    Weak<CombatEntity> Caster;  ///< Empty for a status that the combatant brought into the battle.
    bool IsChildStatus = false;

protected:
    void ActivateAbility() override;

    // For the kinds. Their listeners end with the status, so the callbacks may capture `this`.

    void Listen(ActionPointType point, ActionListener listener);
    void ListenToDeath(std::function<void()> listener);

private:
    void Forbid();
    void Allow();
    void AddModifier();
    void RemoveModifier();

    std::vector<Weak<StatusAbility>> childrenStatuses_;
    bool forbids_ = false;
    Ref<FloatModifier> numericModifier_;
};

/// The base for one use of a status that has an aim of its own. The kinds so far cast a skill instead.
class StatusExecution : public AbilityExecution {
public:
    Weak<CombatEntity> InputCombatEntity;
    Vec3 InputPoint{0};
    float InputDirection = 0;  ///< Yaw in degrees.

protected:
    StatusExecution() = default;
};

/// Attaches and activates the children of a skill or status, each as a plain status.
std::vector<Weak<StatusAbility>> AttachChildStatuses(CombatEntity& owner, const std::vector<ChildStatus>& children,
                                                     const Weak<CombatEntity>& caster);

/// Ends those that still last, and empties the list.
void EndChildStatuses(std::vector<Weak<StatusAbility>>& children);

}  // namespace Fraymo::Combat::inline Status
