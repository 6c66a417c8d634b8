#pragma once

#include "combat/core/NumberText.h"
#include "combat/skill/SkillAbility.h"
#include "combat/skill/SpellComponent.h"
#include "combat/status/StatusAbility.h"

namespace Fraymo::Combat::inline Status {

/// A status that gives its owner a passive skill, and has the owner cast it when something happens.
class CastingStatus : public StatusAbility {
protected:
    /// `name` is that of an asset in Skills/SkillConfigs.
    template <class T = SkillAbility>
    Ref<SkillAbility> AttachStatusSkill(std::string_view name) const {
        const std::string path = fmt::format("Skills/SkillConfigs/{}", name);
        return OwnerEntity()->AttachSkill<T>(Engine::Assets::Require<SkillConfigObject>(path));
    }

    SpellComponent& Spells() const { return *OwnerEntity()->GetComponent<SpellComponent>(); }

    /// The owner lives and is not busy with a skill.
    bool CanCast() const { return IsAlive(OwnerEntity()) && !OwnerEntity()->IsSpelling(); }

    Weak<SkillAbility> ability_;
};

}  // namespace Fraymo::Combat::inline Status
