/*
 * Runs a basic attack as wind-up, hit and recovery, with an announcement at either end. The hit
 * itself is a short-lived execution that goes through the creator's damage ability.
 */
#include "combat/action/AttackAction.h"

#include "combat/action/DamageAction.h"
#include "combat/combatant/AnimComponent.h"

namespace Fraymo::Combat {

DromTask<> AttackAction::ApplyAttackAwait() {
    PreProcess();
    // A false result means no hit, and no closing announcement either.
    if (!co_await Wait(PreAttackTime)) {
        co_return;
    }
    Attack();
    if (co_await Wait(PostAttackTime)) {
        Finish();
    }
}

void AttackAction::ApplyAttack() {
    PreProcess();
    Attack();
    Finish();
}

void AttackAction::PreProcess() {
    PostAttackTime =
        Creator->GetComponent<AnimComponent>()->RestOfClip(AnimationClipName, PreAttackTime).value_or(PostAttackTime);
    Announce(ActionPointType::PreGiveAttack, ActionPointType::PreReceiveAttack);
}

void AttackAction::Attack() {
    const Ref<AttackExecution> execution = Creator->AttackAbility->CreateExecution();
    // Must be set before BeginExecute, which takes the target from it.
    execution->AttackAction = this;
    execution->BeginExecute();
}

void AttackAction::Finish() {
    Announce(ActionPointType::PostGiveAttack, ActionPointType::PostReceiveAttack);
    // Comes last because it destroys this action, which the listeners above still receive.
    ApplyAction();
}

void AttackExecution::BeginExecute() {
    OwnerEntity()->DamageActionAbility->Hit(AttackAction->Target, DamageSource::Attack);
    EndExecute();
}

}  // namespace Fraymo::Combat
