/*
 * Gives the scoped enum, which has no bit operators of its own, the set operations that statuses
 * need, and the names that content uses for its flags.
 */
#pragma once

#include "engine/core/Fields.h"

namespace Fraymo::Combat {

/// What statuses forbid a combatant; bits.
enum class ActionControlType { None = 0, MoveForbid = 2, SkillForbid = 4, AttackForbid = 8 };

inline Engine::EnumTable<ActionControlType> EnumNames(ActionControlType) {
    using enum ActionControlType;
    return {{"MoveForbid", MoveForbid}, {"SkillForbid", SkillForbid}, {"AttackForbid", AttackForbid}};
}

constexpr ActionControlType With(ActionControlType flags, ActionControlType added) {
    return static_cast<ActionControlType>(static_cast<int>(flags) | static_cast<int>(added));
}

constexpr ActionControlType Without(ActionControlType flags, ActionControlType removed) {
    return static_cast<ActionControlType>(static_cast<int>(flags) & ~static_cast<int>(removed));
}

// True when the two share a bit: 6 has MoveForbid, since removing 2 leaves 4. Asking for None
// gives false.
constexpr bool Has(ActionControlType flags, ActionControlType flag) {
    return Without(flags, flag) != flags;
}

}  // namespace Fraymo::Combat
