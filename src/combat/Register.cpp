/*
 * Registers the combat config assets and the collider-spawning component in one call, so that the
 * framework knows their types.
 */
#include "combat/Register.h"

#include "combat/combatant/AttributeConfigObject.h"
#include "combat/skill/ColliderSpawnEmitter.h"
#include "combat/skill/SkillConfigObject.h"

namespace Kivo {

void RegisterCombat(TypeList& types) {
    using namespace Fraymo::Combat;
    types.Add<SkillConfigObject, StatusConfigObject, AttributeConfigObject, ColliderSpawnEmitter>();
}

}  // namespace Kivo
