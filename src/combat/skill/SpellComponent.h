#pragma once

#include "combat/combatant/CombatTypes.h"

namespace Fraymo::Combat {

class SpellAction;

/// Makes a combatant attack and cast. While one of its skill executions runs or holds its place, a further cast is
/// refused with a warning.
///
/// Every cast has three forms: the plain one takes effect at once, `...AwaitImpl` waits out the skill's animation and
/// completes with the cast, and `...Await` starts that and returns.
class SpellComponent final : public CombatantComponent {
public:
    /// The basic attack: shot, swung or plain melee, as the combatant is equipped.
    void SpellWithAttack(const Ref<CombatEntity>& target, const std::string& animation);

    void SpellWithTarget(SkillAbility& skill, const Ref<CombatEntity>& target);
    void SpellWithTargets(SkillAbility& skill, Combatants targets);
    void SpellWithPoint(SkillAbility& skill, Vec3 point);
    /// `direction` is a yaw in degrees.
    void SpellWithDirect(SkillAbility& skill, float direction, Vec3 point);

    DromTask<> SpellWithTargetAwaitImpl(SkillAbility& skill, const Ref<CombatEntity>& target);
    DromTask<> SpellWithTargetsAwaitImpl(SkillAbility& skill, Combatants targets);
    DromTask<> SpellWithPointAwaitImpl(SkillAbility& skill, Vec3 point);
    DromTask<> SpellWithDirectAwaitImpl(SkillAbility& skill, float direction, Vec3 point);

    void SpellWithTargetAwait(SkillAbility& skill, const Ref<CombatEntity>& target) {
        SpellWithTargetAwaitImpl(skill, target).Coroutine();
    }
    void SpellWithTargetsAwait(SkillAbility& skill, Combatants targets) {
        SpellWithTargetsAwaitImpl(skill, std::move(targets)).Coroutine();
    }
    void SpellWithPointAwait(SkillAbility& skill, Vec3 point) { SpellWithPointAwaitImpl(skill, point).Coroutine(); }
    void SpellWithDirectAwait(SkillAbility& skill, float direction, Vec3 point) {
        SpellWithDirectAwaitImpl(skill, direction, point).Coroutine();
    }

private:
    void SpellWithMeleeAttack(const Ref<CombatEntity>& target, const std::string& animation) const;

    // Each gives the action ready to run, or nothing when the cast is refused.
    Ref<SpellAction> Prepare(SkillAbility& skill) const;
    Ref<SpellAction> AimAtTarget(SkillAbility& skill, const Ref<CombatEntity>& target) const;
    Ref<SpellAction> AimAtTargets(SkillAbility& skill, Combatants targets) const;
    Ref<SpellAction> AimAtPoint(SkillAbility& skill, float direction, Vec3 point) const;
};

}  // namespace Fraymo::Combat
