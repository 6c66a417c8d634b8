#pragma once

#include "combat/skill/SkillAbility.h"
#include "combat/status/StatusAbility.h"

/// What a combatant brings into the battle: attached as the class that its id stands for, and activated.
namespace Fraymo::Combat::inline Skill::SkillFactory {

/// A passive skill has activated itself already, and so is activated twice.
Ref<SkillAbility> CreateSkill(CombatEntity& entity, const Ref<SkillConfigObject>& config);

/// It lasts the whole battle and has no caster.
Ref<StatusAbility> CreateStatus(CombatEntity& entity, const Ref<StatusConfigObject>& config);

}  // namespace Fraymo::Combat::inline Skill::SkillFactory
