#pragma once

#include "combat/combatant/CombatEntity.h"

/// Finds the places on a combatant's model.
namespace Fraymo::Combat::CombatEntityUtility {

/// Types below `Bone` come from the skeleton type's row in the tables, those above it from the model's own bones. A row
/// that names no bone hangs on the body, so that what is placed there grows with it.
/// Empty for `None`, and with a warning for any other that names no place.
std::optional<UnitAttachTypeData> ResolveAttach(const CombatEntity& combatant, UnitAttachType type);

/// What carries the size at which the combatant is drawn: its skeleton's avatar, or else the model itself. A big
/// fighter is big here, not in its model's transform.
Handle<GameObject> Body(const CombatEntity& combatant);

/// The scale at which the combatant's body is drawn, in the world.
Vec3 BodyScale(const CombatEntity& combatant);

/// Empty when the model lacks it.
Handle<GameObject> GetBone(const CombatEntity& combatant, UnitAttachType type);

}  // namespace Fraymo::Combat::CombatEntityUtility
