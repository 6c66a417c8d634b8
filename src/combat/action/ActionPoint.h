#pragma once

#include "combat/combatant/CombatTypes.h"
#include "engine/core/Fields.h"

namespace Fraymo::Combat {

/// A moment of an action, announced on the combatant that gives or the one that receives.
enum class ActionPointType {
    None = 0,
    PreCauseDamage = 1 << 1,
    PreReceiveDamage = 1 << 2,
    PostCauseDamage = 1 << 3,
    PostReceiveDamage = 1 << 4,
    PostGiveCure = 1 << 5,
    PostReceiveCure = 1 << 6,
    AssignEffect = 1 << 7,
    ReceiveEffect = 1 << 8,
    PostGiveStatus = 1 << 9,
    PostReceiveStatus = 1 << 10,
    PreGiveAttack = 1 << 11,
    PostGiveAttack = 1 << 12,
    PreReceiveAttack = 1 << 13,
    PostReceiveAttack = 1 << 14,
    PreJumpTo = 1 << 15,
    PostJumpTo = 1 << 16,
    PreSpell = 1 << 17,
    PostSpell = 1 << 18,
    PreGiveKnockback = 1 << 19,
    PostGiveKnocback = 1 << 20,
    Max,
};

/// The points that a fight announces.
Engine::EnumTable<ActionPointType> EnumNames(ActionPointType);

using ActionListener = std::function<void(ActionExecution&)>;

/// The listeners of one combatant's action points: the hook by which statuses, conditions and the battle react.
class ActionPointManageComponent final : public Component {
public:
    ListenerHandle AddListener(ActionPointType type, ActionListener listener);

    /// Calls the newest listener first.
    void TriggerActionPoint(ActionPointType type, ActionExecution& action) const;

private:
    OrderedMap<ActionPointType, ListenerList<ActionExecution&>> actionPoints_;
};

}  // namespace Fraymo::Combat
