#pragma once

#include "combat/skill/SkillConfigObject.h"

/// Whom something reaches. Nothing here changes anything. Distances are those between the models; where a search does
/// not sort, and between equals, the order is that of seating. A `count` below 1 finds nobody.
namespace Fraymo::Combat::SkillSearchTarget {

/// The candidates. `SelfTeam`: the living of the entity's side, itself included. Else the enemies that can be targeted.
Combatants TargetFilterList(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type);

/// The targets of a skill by its side, order and count.
Combatants Invoke(const CombatContext& context, CombatEntity& entity, const SkillAbility& skill);

// Among given candidates

/// The first `count`: the caller draws among them.
Combatants RandomTargets(Combatants targets, int count);
Combatants FindClosestTargets(const CombatEntity& entity, Combatants targets, int count);
Combatants FindFarthestTargets(const CombatEntity& entity, Combatants targets, int count);
/// Only those less than `angle` degrees off the entity's forward direction.
Combatants FindFarthestTargetsInAngleRange(const CombatEntity& entity, Combatants targets, float angle, int count);
Combatants FindHPLowestTargets(Combatants targets, int count);
Combatants FindHPHighestTargets(Combatants targets, int count);

// Among the candidates of a side

Combatants FindClosestTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                              int count);
Combatants FindFarthestTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                               int count);
Combatants FindFarthestTargetsInAngleRange(const CombatContext& context, const CombatEntity& entity,
                                           SkillAffectTargetType type, float angle, int count);

/// Those whose centre is within `r` of the entity, or of the point.
Combatants FindCircleAreaTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                 float r);
Combatants FindCircleAreaTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                 Vec3 point, float r);

/// The first whose body the entity's would touch if it stood at the point.
Ref<CombatEntity> FindTargetInArea(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                   Vec3 point);

Combatants FindStatusEffectTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                   std::string_view statusTypeId);

// Among everybody

/// All the living but the entity whose body touches the circle, targetable or not; monsters first.
Combatants FindCircleAreaTargets(const CombatContext& context, const CombatEntity& entity, Vec3 point, float r);

}  // namespace Fraymo::Combat::SkillSearchTarget
