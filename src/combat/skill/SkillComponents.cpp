/*
 * Advances the cooldown timers of a combatant's skills, picks one that may be chosen and fires one
 * on request. Filter only returns an id; RunAbility tests separately whether that skill can go
 * off.
 */
#include "combat/skill/SkillComponents.h"

#include "combat/core/Chance.h"
#include "combat/skill/SkillAbility.h"

namespace Fraymo::Combat {

void AbilityRunComponent::Update() {
    if (!OwnerEntity()->IsDie()) {
        for (const auto& [id, skill] : OwnerEntity()->IdSkills) {
            skill->CooldownTimer += Time::DeltaTime();
        }
    }
}

bool AbilityRunComponent::RunAbility(Ptr<SkillAbility> skill) const {
    if (!skill || !skill->CanFire()) {
        return false;
    }
    // Restarted before the cast, so that anything Fire sets off already finds the skill cooling
    // down.
    skill->CooldownTimer = 0;
    skill->Fire();
    return true;
}

int AbilitySelectComponent::Filter() const {
    std::vector<int> ready;
    for (const auto& [id, skill] : OwnerEntity()->IdSkills) {
        if (skill->IsVaild()) {
            ready.push_back(id);
        }
    }
    return Chance::AnyOf(ready);
}

}  // namespace Fraymo::Combat
