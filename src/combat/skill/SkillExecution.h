#pragma once

#include "combat/skill/ColliderSpawnEmitter.h"
#include "combat/skill/SkillAbility.h"

namespace Fraymo::Combat::inline Skill {

/// Published on the caster when an animation clip of its skill's time line is due.
struct AnimationClipEvent {
    std::string AnimationClip;
};

/// The running body of one cast. It shows the skill's template at the caster and sends out a projectile or volume at
/// each marker of its time line. Its clock is the wall clock, and starts when it is created, before the cast's wind-up.
///
/// From `BeginExecute` (or `Hold`) to its end it is the caster's `CurrentSkillExecution`, which keeps even a dead one
/// in the fight.
class SkillExecution : public AbilityExecution {
public:
    void Awake(Skill::SkillAbility& skill);
    void BeginExecute() override;
    void Update() override;

    Skill::SkillAbility& SkillAbility() const { return *GetAbility<Skill::SkillAbility>(); }

    /// Makes this the caster's `CurrentSkillExecution` before it begins, for a cast still to come: no other cast of
    /// the caster begins meanwhile. The caster's death ends it.
    void Hold();
    bool IsHeld() const { return held_; }

    Combatants SkillTargets;
    Weak<CombatEntity> InputTarget;
    Vec3 InputPoint{0};
    float InputDirection = 0;  ///< Yaw in degrees.

protected:
    void OnDestroy() override;

    /// Makes this the caster's `CurrentSkillExecution`.
    void Occupy();

    /// A child of the skill's template; throws when it is missing.
    Handle<GameObject> Prefab(std::string_view name) const;

    const std::string& ExtendParams() const { return SkillAbility().SkillConfig->ExtendParams; }

private:
    void SpawnCollider(const ColliderSpawnEmitter& emitter);
    void SpawnHoming(const ColliderSpawnEmitter& emitter);
    void SpawnTrigger(const ColliderSpawnEmitter& emitter);

    Ref<Engine::Template> asset_;
    Handle<Engine::Timeline> timeline_;
    std::vector<Handle<ColliderSpawnEmitter>> dueMarkers_;
    std::vector<Engine::TimelineClip> dueAnimations_;
    float skillExecuteTime_ = 0;  ///< Seconds.
    int64_t originTime_ = 0;
    bool spelling_ = false;
    bool held_ = false;
};

}  // namespace Fraymo::Combat::inline Skill
