#pragma once

#include "combat/combatant/CombatTypes.h"
#include "engine/core/Fields.h"

namespace Fraymo::Combat {

/// A situation of one combatant that a skill or status can wait for.
enum class ConditionType {
    WhenInTimeNoDamage,    ///< Unhurt for the parameter's seconds of wall-clock time; once for each such stretch.
    WhenHPLower,           ///< Never arises.
    WhenHPPctLower,        ///< Never arises.
    WhenTargetHPPctLower,  ///< It attacks one whose share of health is below the parameter (0.2 without one).
    WhenIsDie,
    WhenAttackCrit,  ///< Its basic attack was critical.
};

Engine::EnumTable<ConditionType> EnumNames(ConditionType);

/// Watches its combatant through one condition entity per listener.
class ConditionManageComponent final : public CombatantComponent {
public:
    /// Calls back every time the situation arises. Removing the listener destroys its condition entity.
    ListenerHandle AddListener(ConditionType type, std::function<void()> callback, const std::string& param);
};

}  // namespace Fraymo::Combat
