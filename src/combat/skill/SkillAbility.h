#pragma once

#include "combat/ability/AbilityEntity.h"
#include "combat/combatant/CombatEntity.h"
#include "combat/skill/SkillConfigObject.h"

namespace Fraymo::Combat::inline Skill {

/// One skill of one combatant, for as long as the combatant lasts: cooling down, ready, fired, cooling down again.
class SkillAbility : public AbilityEntity {
public:
    /// A passive skill is activated at once.
    void Awake(const Ref<SkillConfigObject>& config);
    void EndAbility() override;

    bool IsCoolDown() const;
    bool CanTrigger() const;
    /// Whether its combatant may choose it now. Neither this nor `CanFire` holds while it `MustWait`.
    bool IsVaild() const;
    /// Whether it can go off at the combatant's current target now.
    bool CanFire() const;

    /// Casts it at the combatant's current target, in the way its configuration says.
    void Fire();

    /// The body of one cast, not yet begun.
    virtual Ref<SkillExecution> CreateExecution();

    /// Every effect, if the target lives and is on the side that the skill affects.
    void ApplyAbilityEffectsTo(const Ref<CombatEntity>& target);
    /// One effect, whoever the target is. Throws for an index past the end of a list that is not empty.
    void ApplyAbilityEffectByIndex(CombatEntity& target, size_t index);

    Ref<SkillConfigObject> SkillConfig;
    float CooldownTimer = 0;  ///< Seconds since it was last fired.
    bool IsTrigger = false;

protected:
    /// Every activation attaches the child statuses and listens for the trigger once more.
    void ActivateAbility() override;

private:
    /// While a cast of the combatant runs or holds its place, which would refuse this one; and, for a leap, which holds
    /// the place from its take-off, while the combatant winds up a cast that the leap would refuse.
    bool MustWait() const;
    void ListenForTrigger();
    /// The skills that have a road of their own. True when this is one.
    bool IsOtherFire();
    bool Affects(const CombatEntity& target) const;

    std::vector<Weak<StatusAbility>> childrenStatuses_;
};

/// The yaw from one point to another, from 0 to below 360 degrees.
float Heading(Vec3 from, Vec3 to);

}  // namespace Fraymo::Combat::inline Skill
