/*
 * Turns a status's configuration into changes on its owner and takes them back at the end.
 * ActivateAbility attaches children, forbids actions, adds a modifier and arms the effects, in
 * that order; EndAbility reverses the first three from what this object recorded. Caster has to be
 * set before activation, because the children receive it then. The free functions at the end
 * manage child statuses through weak references, since a child may end before its parent.
 */
#include "combat/status/StatusAbility.h"

#include "combat/combatant/AnimationComponent.h"
#include "combat/combatant/CombatContext.h"
#include "combat/core/ExpressionHelper.h"
#include "combat/core/NumberText.h"
#include "combat/movement/MoveComponent.h"
#include "combat/status/LogicEntity.h"

namespace Fraymo::Combat::inline Status {

void StatusAbility::Awake(const Ref<Status::StatusConfigObject>& config) {
    StatusConfigObject = config;
    SetName(config->ID);
}

void StatusAbility::ActivateAbility() {
    const Status::StatusConfigObject& config = *StatusConfigObject;
    if (config.EnableChildrenStatuses) {
        childrenStatuses_ = AttachChildStatuses(*OwnerEntity(), config.ChildrenStatuses, Caster);
    }
    if (config.EnabledStateModify) {
        Forbid();
    }
    if (config.ModifiesAttribute()) {
        AddModifier();
    }
    for (const Ref<Effect>& effect : config.Effects) {
        // An effect that fires inside Arm may end this very status; the remaining effects must
        // then not be attached to it.
        if (config.EnabledLogicTrigger && !IsDisposed()) {
            CreateChild<LogicEntity>(effect)->Arm();
        }
    }
}

void StatusAbility::EndAbility() {
    if (IsDisposed()) {
        return;
    }

    EndChildStatuses(childrenStatuses_);
    // Set only by Forbid, so a status that forbade nothing does not release a hold it never took.
    if (forbids_) {
        Allow();
    }
    if (numericModifier_) {
        RemoveModifier();
    }
    OwnerEntity()->OnStatusRemove(*this);
    AbilityEntity::EndAbility();
}

void StatusAbility::ApplyAbilityEffectsTo(CombatEntity& target) {
    if (StatusConfigObject->EnabledLogicTrigger) {
        for (const Ref<Effect>& effect : StatusConfigObject->Effects) {
            ApplyEffectTo(target, effect);
        }
    }
}

void StatusAbility::Listen(ActionPointType point, ActionListener listener) {
    // Own ties the subscription to the status, which is what lets a callback capture `this`.
    Own(OwnerEntity()->ListenActionPoint(point, std::move(listener)));
}

void StatusAbility::ListenToDeath(std::function<void()> listener) {
    Own(OwnerEntity()->Subscribe<DeadEvent>([listener = std::move(listener)](const DeadEvent&) { listener(); }));
}

void StatusAbility::Forbid() {
    CombatEntity& owner = *OwnerEntity();
    forbids_ = true;
    owner.ActionControlType = With(owner.ActionControlType, StatusConfigObject->ActionControlType);
    // Asks the configuration and not the owner, as Allow does, so that each Hold is matched by one
    // Release.
    if (Has(StatusConfigObject->ActionControlType, ActionControlType::MoveForbid)) {
        owner.GetComponent<MoveComponent>()->Hold();
    }
    // Asks the owner's combined flags, so this also runs when an earlier status forbade moving and
    // this one forbids only skills.
    if (Has(owner.ActionControlType, ActionControlType::MoveForbid)) {
        owner.GetComponent<MoveComponent>()->DisableMove();
        owner.GetComponent<AnimationComponent>()->Idle();
    }
}

void StatusAbility::Allow() {
    CombatEntity& owner = *OwnerEntity();
    owner.ActionControlType = Without(owner.ActionControlType, StatusConfigObject->ActionControlType);
    if (Has(StatusConfigObject->ActionControlType, ActionControlType::MoveForbid)) {
        owner.GetComponent<MoveComponent>()->Release();
    }
    // The flags go with the first of two such statuses to end, but the owner stays held until the second ends.
    MoveComponent& move = *owner.GetComponent<MoveComponent>();
    // Moving starts again only if the battle is still on and no other status holds the owner.
    if (owner.Moveable() && !CombatContext::Instance->IsGameOver() && !move.IsHeld()) {
        move.EnableMove();
        owner.GetComponent<AnimationComponent>()->Move();
    }
}

void StatusAbility::AddModifier() {
    const Status::StatusConfigObject& config = *StatusConfigObject;
    FloatNumeric& numeric = OwnerEntity()->Attributes().GetNumeric(config.AttributeType);
    // The percent sign is dropped, not converted: "20%" evaluates to 20. The value is fixed here,
    // so preparing the shared configuration again does not alter a modifier already in place.
    const double value = ExpressionHelper::Evaluate(WithoutPercentSigns(config.NumericValue.Value()));

    // Kept as a member because RemoveModifier must hand back this same object.
    numericModifier_ = MakeRef<FloatModifier>(static_cast<float>(value));
    if (config.ModifyType == ModifyType::Add) {
        numeric.AddFinalAddModifier(numericModifier_);
    } else {
        numeric.AddFinalPctAddModifier(numericModifier_);
    }
}

void StatusAbility::RemoveModifier() {
    FloatNumeric& numeric = OwnerEntity()->Attributes().GetNumeric(StatusConfigObject->AttributeType);
    // Must choose as AddModifier did, or the modifier would be looked for among the wrong ones.
    if (StatusConfigObject->ModifyType == ModifyType::Add) {
        numeric.RemoveFinalAddModifier(numericModifier_);
    } else {
        numeric.RemoveFinalPctAddModifier(numericModifier_);
    }
    numericModifier_ = nullptr;
}

std::vector<Weak<StatusAbility>> AttachChildStatuses(CombatEntity& owner, const std::vector<ChildStatus>& children,
                                                     const Weak<CombatEntity>& caster) {
    std::vector<Weak<StatusAbility>> attached;
    for (const ChildStatus& child : children) {
        const Ref<StatusAbility> status = owner.AttachStatus(child.StatusConfigObject);
        status->IsChildStatus = true;
        status->Caster = caster;
        // The configuration is shared, so its placeholders must be filled right before activation.
        // If another parent lists the same child with other Params, each activation then reads its
        // own.
        child.StatusConfigObject->Prepare(child.Params);
        status->TryActivateAbility();
        attached.emplace_back(status);
    }
    return attached;
}

void EndChildStatuses(std::vector<Weak<StatusAbility>>& children) {
    // The list is emptied first, so a call that comes back here while a child ends finds nothing
    // left to end.
    for (const Weak<StatusAbility>& child : std::exchange(children, {})) {
        if (child) {
            child->EndAbility();
        }
    }
}

}  // namespace Fraymo::Combat::inline Status
