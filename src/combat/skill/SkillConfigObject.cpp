/*
 * Ties the skill configuration to its textual form: the EnumNames overloads pair each enumerator
 * with a name, and the Describe methods pair each key with a member. Beside that it answers
 * whether distance matters to a skill and builds the path of its execution template.
 */
#include "combat/skill/SkillConfigObject.h"

namespace Fraymo::Combat::inline Skill {

// As in the overloads below, the parameter has no name because only its type matters: it selects
// the table.
Engine::EnumTable<SkillSpellType> EnumNames(SkillSpellType) {
    using enum SkillSpellType;
    return {{"Initiative", Initiative}, {"Passive", Passive}};
}

// A new kind of trigger needs a row here and a case in SkillAbility::ListenForTrigger, whose
// switch has no default.
Engine::EnumTable<SkillTriggerType> EnumNames(SkillTriggerType) {
    using enum SkillTriggerType;
    return {{"None", None}, {"ActionPointType", ActionPointType}, {"ConditionType", ConditionType}};
}

Engine::EnumTable<SkillFilterTargetConditionType> EnumNames(SkillFilterTargetConditionType) {
    using enum SkillFilterTargetConditionType;
    return {{"RandomTarget", RandomTarget},
            {"DistanceClosest", DistanceClosest},
            {"DistanceFarthest", DistanceFarthest},
            {"HPLowest", HPLowest},
            {"HPHighest", HPHighest}};
}

// A new way to aim needs a row here and a case in SkillAbility::Fire; without the case the skill
// would cast nothing.
Engine::EnumTable<SkillTargetSelectType> EnumNames(SkillTargetSelectType) {
    using enum SkillTargetSelectType;
    return {{"Auto", Auto},
            {"PlayerSelect", PlayerSelect},
            {"BodyCollideSelect", BodyCollideSelect},
            {"AreaSelect", AreaSelect},
            {"PointerSelect", PointerSelect},
            {"CircleAreaSelect", CircleAreaSelect},
            {"Other", Other}};
}

Engine::EnumTable<SkillAffectAreaType> EnumNames(SkillAffectAreaType) {
    using enum SkillAffectAreaType;
    return {{"Circle", Circle}, {"Rect", Rect}, {"Compose", Compose}};
}

Engine::EnumTable<PointerSelectOriginType> EnumNames(PointerSelectOriginType) {
    using enum PointerSelectOriginType;
    return {{"Target", Target}, {"Self", Self}};
}

// SkillAbility::Affects tests for Self and SelfTeam by name and treats any other value as the
// enemy's side.
Engine::EnumTable<SkillAffectTargetType> EnumNames(SkillAffectTargetType) {
    using enum SkillAffectTargetType;
    return {{"Self", Self}, {"SelfTeam", SelfTeam}, {"EnemyTeam", EnemyTeam}};
}

// Several members share their name with their type. Inside the class the plain name means the
// member, so the second argument is the value to fill, not the enum.
void SkillTriggerParams::Describe(Engine::Fields& fields) {
    fields("SkillTriggerType", SkillTriggerType);
    fields("ActionPointType", ActionPointType);
    fields("ConditionType", ConditionType);
    fields("ConditionParam", ConditionParam);
    fields("TriggerProbability", TriggerProbability);
}

void SkillConfigObject::Describe(Engine::Fields& fields) {
    // The only field asked for through Required; the other members have their defaults from the
    // class.
    fields.Required("Id", Id);
    fields("Name", Name);
    fields("SkillDescription", SkillDescription);
    fields("AffectAreaType", AffectAreaType);
    fields("AreaCollider", AreaCollider);
    fields("SkillAudio", SkillAudio);
    fields("SkillSpellType", SkillSpellType);
    fields("SkillTriggerParams", SkillTriggerParams);
    fields("AffectTargetType", AffectTargetType);
    fields("TargetFilterType", TargetFilterType);
    fields("TargetFilterCount", TargetFilterCount);
    fields("SpellRange", SpellRange);
    fields("TargetSelectType", TargetSelectType);
    fields("PointerSelectOriginType", PointerSelectOriginType);
    fields("CircleAreaRadius", CircleAreaRadius);
    fields("InitCoolDownTime", InitCoolDownTime);
    fields("CoolDownTime", CoolDownTime);
    fields("Animation", Animation);
    fields("AnimationPreSpellTime", AnimationPreSpellTime);
    fields("AnimationPostSpellTime", AnimationPostSpellTime);
    fields("ExtendParams", ExtendParams);
    fields("ChildrenStatuses", ChildrenStatuses);
    fields("Effects", Effects);
    fields("SkillExecutionAsset", SkillExecutionAsset);

    // Each switch is passed with the key of the field that it belongs to. EnableChildrenStatuses
    // matters in play: SkillAbility attaches the statuses only when it is set.
    ReadSwitch(fields, "EnableExtendParams", EnableExtendParams, "ExtendParams");
    ReadSwitch(fields, "EnableAnimation", EnableAnimation, "Animation");
    ReadSwitch(fields, "EnableChildrenStatuses", EnableChildrenStatuses, "ChildrenStatuses");
}

bool SkillConfigObject::ReachesFromAnywhere() const {
    // Before "::" only a type or namespace is looked up, so the right side finds the enum despite
    // the member of the same name. Self with SelfTeam gives true, and CanFire then skips the
    // range; Self with EnemyTeam gives false, and the range counts.
    return PointerSelectOriginType == PointerSelectOriginType::Self &&
           AffectTargetType != SkillAffectTargetType::EnemyTeam;
}

std::string SkillConfigObject::ExecutionPath(int id) {
    // The id is written without padding, and no file extension is added: 1002 gives
    // "Skills/SkillExecution_1002".
    return fmt::format("Skills/SkillExecution_{}", id);
}

}  // namespace Fraymo::Combat::inline Skill
