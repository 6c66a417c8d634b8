/*
 * Keeps a combatant's listeners by action point and calls them when an action announces that
 * point. The name table lets points be written as text.
 */
#include "combat/action/ActionPoint.h"

namespace Fraymo::Combat {

Engine::EnumTable<ActionPointType> EnumNames(ActionPointType) {
    using enum ActionPointType;
    // AssignEffect, ReceiveEffect, PreJumpTo, PostJumpTo and PostGiveKnocback have no entry, so
    // the table offers no text for them.
    return {{"None", None},
            {"PreCauseDamage", PreCauseDamage},
            {"PreReceiveDamage", PreReceiveDamage},
            {"PostCauseDamage", PostCauseDamage},
            {"PostReceiveDamage", PostReceiveDamage},
            {"PostGiveCure", PostGiveCure},
            {"PostReceiveCure", PostReceiveCure},
            {"PostGiveStatus", PostGiveStatus},
            {"PostReceiveStatus", PostReceiveStatus},
            {"PreGiveAttack", PreGiveAttack},
            {"PostGiveAttack", PostGiveAttack},
            {"PreReceiveAttack", PreReceiveAttack},
            {"PostReceiveAttack", PostReceiveAttack},
            {"PreSpell", PreSpell},
            {"PostSpell", PostSpell},
            {"PreGiveKnockback", PreGiveKnockback}};
}

ListenerHandle ActionPointManageComponent::AddListener(ActionPointType type, ActionListener listener) {
    // The first listener of a point creates its list.
    return actionPoints_[type].Add(std::move(listener));
}

void ActionPointManageComponent::TriggerActionPoint(ActionPointType type, ActionExecution& action) const {
    // Looks the point up without creating a list, so announcing a point that nobody has listened
    // to changes nothing.
    if (const auto point = actionPoints_.find(type); point != actionPoints_.end()) {
        point->second.CallNewestFirst(action);
    }
}

}  // namespace Fraymo::Combat
