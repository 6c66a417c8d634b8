#pragma once

#include "combat/status/StatusConfigObject.h"

namespace Fraymo::Combat::inline Skill {

/// The skills that code knows. Any other is pure configuration.
namespace SkillId {

inline constexpr int kKillBlow = 1001;
inline constexpr int kShadowStrikes = 1002;
inline constexpr int kSharedPain = 1018;
inline constexpr int kRush = 1023;
inline constexpr int kJump = 1024;
inline constexpr int kSelfExplosion = 1025;
inline constexpr int kVolley = 1034;   ///< Cast at all the targets of its search at once.
inline constexpr int kCounter = 1040;  ///< Needs its trigger anew for every cast.

}  // namespace SkillId

enum class SkillSpellType {
    Initiative,  ///< The combatant chooses it.
    Passive,     ///< Active from its creation; only a status casts it.
};

enum class SkillTriggerType { None, ActionPointType, ConditionType };

/// Which of the candidates come first.
enum class SkillFilterTargetConditionType { RandomTarget, DistanceClosest, DistanceFarthest, HPLowest, HPHighest };

/// What a cast is aimed at.
enum class SkillTargetSelectType {
    Auto,               ///< The target.
    PlayerSelect,       ///< Casts nothing.
    BodyCollideSelect,  ///< The target's place, in the direction towards it.
    AreaSelect,         ///< The target's place, in the direction back to the caster.
    PointerSelect,      ///< The origin's place.
    CircleAreaSelect,   ///< Everyone around the origin, with a cast for each.
    Other,              ///< Casts nothing.
};

/// A label for the designer: the shape that counts is that of the time line's collider.
enum class SkillAffectAreaType { Circle, Rect, Compose };

enum class PointerSelectOriginType { Target, Self };
enum class SkillAffectTargetType { Self, SelfTeam, EnemyTeam };

Engine::EnumTable<SkillSpellType> EnumNames(SkillSpellType);
Engine::EnumTable<SkillTriggerType> EnumNames(SkillTriggerType);
Engine::EnumTable<SkillFilterTargetConditionType> EnumNames(SkillFilterTargetConditionType);
Engine::EnumTable<SkillTargetSelectType> EnumNames(SkillTargetSelectType);
Engine::EnumTable<SkillAffectAreaType> EnumNames(SkillAffectAreaType);
Engine::EnumTable<PointerSelectOriginType> EnumNames(PointerSelectOriginType);
Engine::EnumTable<SkillAffectTargetType> EnumNames(SkillAffectTargetType);

/// How many targets to take, in which order.
struct ConditionSelectTargetParams {
    SkillFilterTargetConditionType ConditionType = SkillFilterTargetConditionType::RandomTarget;
    int Count = 0;
};

/// What has to have happened before a skill can be chosen.
struct SkillTriggerParams {
    void Describe(Engine::Fields& fields);

    Skill::SkillTriggerType SkillTriggerType = Skill::SkillTriggerType::None;
    Combat::ActionPointType ActionPointType = Combat::ActionPointType::None;
    Combat::ConditionType ConditionType = Combat::ConditionType::WhenInTimeNoDamage;
    std::string ConditionParam;
    std::string TriggerProbability = "100%";
};

/// A ".skill" asset. docs/skills.md explains the fields to designers.
class SkillConfigObject final : public Engine::Asset {
public:
    static constexpr std::string_view kExtension = ".skill";

    void Describe(Engine::Fields& fields);

    /// It is cast around the caster for the caster's own side, so the distance to the target does not matter.
    bool ReachesFromAnywhere() const;

    /// The path of the template with the time line of the skill `id`.
    static std::string ExecutionPath(int id);

    // For an editor
    bool ShowCircleAreaRadius() const { return TargetSelectType == SkillTargetSelectType::CircleAreaSelect; }
    bool ShowOriginType() const {
        return ShowCircleAreaRadius() || TargetSelectType == SkillTargetSelectType::PointerSelect;
    }
    void AddChildStatus() { ChildrenStatuses.emplace_back(); }
    /// Appends an effect of the kind that `EffectTypeName` names.
    void AddEffect() { Effects.AddEffect(EffectTypeName, true); }

    int Id = 0;
    Skill::SkillSpellType SkillSpellType = Skill::SkillSpellType::Initiative;
    Skill::SkillTriggerParams SkillTriggerParams;

    SkillAffectTargetType AffectTargetType = SkillAffectTargetType::Self;
    SkillFilterTargetConditionType TargetFilterType = SkillFilterTargetConditionType::RandomTarget;
    int TargetFilterCount = 1;
    float SpellRange = 0;  ///< World units between the bodies.
    SkillTargetSelectType TargetSelectType = SkillTargetSelectType::Auto;
    Skill::PointerSelectOriginType PointerSelectOriginType = Skill::PointerSelectOriginType::Target;
    float CircleAreaRadius = 0;

    // Milliseconds, of which only whole seconds count
    uint32_t InitCoolDownTime = 0;  ///< How much of the cooldown is over at the start.
    uint32_t CoolDownTime = 0;

    std::string Animation;
    int AnimationPreSpellTime = 0;   ///< Milliseconds before the effect.
    int AnimationPostSpellTime = 0;  ///< Milliseconds after it; the rest of the clip when the model has that.

    std::string ExtendParams;  ///< The numbers of a numbered skill, separated by commas.
    bool EnableChildrenStatuses = false;
    std::vector<ChildStatus> ChildrenStatuses;
    EffectList Effects;

    /// Without one, a cast at a target applies the effects directly.
    Ref<Engine::Template> SkillExecutionAsset;

    // For the designer only
    std::string Name = "技能1";
    std::string SkillDescription;
    SkillAffectAreaType AffectAreaType = SkillAffectAreaType::Circle;
    Ref<Engine::Template> AreaCollider;
    bool EnableExtendParams = false;
    bool EnableAnimation = false;
    Ref<Engine::AudioClip> SkillAudio;
    std::string EffectTypeName{EffectList::kPrompt};
};

}  // namespace Fraymo::Combat::inline Skill
