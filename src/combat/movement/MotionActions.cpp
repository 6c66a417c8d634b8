/*
 * Plays a turn's hop as a timed wait between two action points, then awaits the attack.
 */
#include "combat/movement/MotionActions.h"

#include "combat/action/AttackAction.h"

namespace Fraymo::Combat {

DromTask<> JumpToAction::ApplyJumpTo() {
    Creator->TriggerActionPoint(ActionPointType::PreJumpTo, *this);
    // A wait that gives false skips everything after it, `ApplyAction` included.
    if (!co_await Wait(Creator->JumpToTime)) {
        co_return;
    }

    Creator->TriggerActionPoint(ActionPointType::PostJumpTo, *this);
    if (const Ref<AttackAction> attack = Creator->AttackActionAbility->TryCreateAction()) {
        attack->Target = Target;
        co_await attack->ApplyAttackAwait();
    }
    ApplyAction();
}

}  // namespace Fraymo::Combat
