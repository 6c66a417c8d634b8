/*
 * Attaches a configured skill or status to a combatant and activates it in the same call, with the
 * skill's id deciding which class it gets.
 */
#include "combat/skill/SkillFactory.h"

#include "combat/skill/executions/NumberedSkills.h"
#include "combat/status/StatusFactory.h"

namespace Fraymo::Combat::inline Skill {
namespace {

// A skill with a class of its own needs a case here. Without one it is attached as a plain
// `SkillAbility`, and the code of its class never runs.
Ref<SkillAbility> AttachAsItsClass(CombatEntity& entity, const Ref<SkillConfigObject>& config) {
    switch (config->Id) {
        case SkillId::kKillBlow:
            return entity.AttachSkill<SkillAbility_1001>(config);
        case SkillId::kShadowStrikes:
            return entity.AttachSkill<SkillAbility_1002>(config);
        case SkillId::kSharedPain:
            return entity.AttachSkill<SkillAbility_1018>(config);
        default:
            return entity.AttachSkill(config);
    }
}

}  // namespace

Ref<SkillAbility> SkillFactory::CreateSkill(CombatEntity& entity, const Ref<SkillConfigObject>& config) {
    const Ref<SkillAbility> skill = AttachAsItsClass(entity, config);
    // Comes after attaching, since it works on the attached ability, which is returned whatever
    // comes of the attempt.
    skill->TryActivateAbility();
    return skill;
}

Ref<StatusAbility> SkillFactory::CreateStatus(CombatEntity& entity, const Ref<StatusConfigObject>& config) {
    Log::Debug("StatusAbility configID = {}", config->ID);
    const Ref<StatusAbility> status = StatusFactory::AttachPermanent(entity, config);
    status->TryActivateAbility();
    return status;
}

}  // namespace Fraymo::Combat::inline Skill
