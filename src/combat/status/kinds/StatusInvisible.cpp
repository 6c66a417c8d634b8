/*
 * Lets an unseen combatant choose distant targets a limited number of times and jump close to one.
 * times_ counts the choices: activation sets it to 0, SelectTargetPolicy adds one, and
 * EnableSelectTargetPolicy tells whether any are left. SelectTargetPolicy does not check this
 * itself, so its caller has to ask first.
 */
#include "combat/status/kinds/StatusInvisible.h"

#include "combat/combatant/CombatContext.h"
#include "combat/core/NumberText.h"
#include "combat/skill/SkillSearchTarget.h"

namespace Fraymo::Combat::inline Status {

void StatusInvisible::ActivateAbility() {
    ReadExtendParams(StatusConfigObject->ExtendParams, targetCount_, searchTimes_, angle_);
    times_ = 0;
}

Combatants StatusInvisible::SelectTargetPolicy() {
    const CombatEntity& owner = *OwnerEntity();
    const CombatContext& context = *CombatContext::Instance;
    constexpr auto kEnemies = SkillAffectTargetType::EnemyTeam;
    const Combatants inView =
        SkillSearchTarget::FindFarthestTargetsInAngleRange(context, owner, kEnemies, angle_, targetCount_);
    // The ambush is used up even when neither search finds anybody.
    ++times_;
    return inView.empty() ? SkillSearchTarget::FindFarthestTargets(context, owner, kEnemies, targetCount_) : inView;
}

void StatusInvisible::Flash(CombatEntity& target) const {
    CombatEntity& owner = *OwnerEntity();
    Arena& arena = *CombatContext::Instance->Arena;
    const auto cell = arena.SearchCloseUsableNode(target, owner.Side);
    if (!cell) {
        Log::Warning("CloneEntity: Can not found FreeGridPos");
        return;
    }

    // Position is read back from the moved model, so that the two agree. Without a free cell
    // neither changes.
    owner.ModelObject->SetPosition(arena.WorldPosition(*cell, owner.Side));
    owner.Position = owner.ModelPosition();
}

}  // namespace Fraymo::Combat::inline Status
