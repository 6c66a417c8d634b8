/*
 * Chooses combatants in steps: gather a side, drop those that fail a test, sort by a key, cut to a
 * count. Lists are passed by value, so each step works on its own copy and the context's seats
 * stay as they are. The searches that take a context and a type get their candidates from
 * `TargetFilterList`, and `Invoke` drives the same steps from a skill's configuration. The last
 * search gathers both sides itself.
 */
#include "combat/skill/SkillSearchTarget.h"

#include <glm/gtx/norm.hpp>

#include "combat/combatant/CombatContext.h"
#include "combat/skill/SkillAbility.h"

namespace Fraymo::Combat::SkillSearchTarget {
namespace {

// Squares sort in the same order as distances and need no root. Compare them only with other
// squares: an offset of (3, 0, 4) gives 25, not 5.
float SquaredDistance(const CombatEntity& combatant, Vec3 point) {
    return glm::distance2(combatant.ModelPosition(), point);
}

bool IsWithin(const CombatEntity& combatant, Vec3 point, float distance) {
    // The edge counts as inside: at distance 5 with a limit of 5, 25 <= 25 holds. Squaring also
    // drops the sign, so a limit of -5 reaches as far as 5.
    return SquaredDistance(combatant, point) <= distance * distance;
}

template <class Test>
Combatants Where(Combatants combatants, Test passes) {
    // Those that stay keep their order, which later steps rely on for ties.
    std::erase_if(combatants, [&](const Ref<CombatEntity>& combatant) { return !passes(*combatant); });
    return combatants;
}

/// The `count` with the lowest keys, lowest first.
template <class Key>
Combatants Lowest(Combatants combatants, int count, Key key) {
    // The sort must be stable to keep equals in seating order. Keys 30, 10, 10, 20 with a count of
    // 2 give the two tens, the one seated first in front.
    std::ranges::stable_sort(combatants, {}, [&](const Ref<CombatEntity>& combatant) { return key(*combatant); });
    return RandomTargets(std::move(combatants), count);
}

void Append(Combatants& combatants, const Seats& seats) {
    for (const auto& [seat, combatant] : seats) {
        combatants.push_back(combatant);
    }
}

}  // namespace

Combatants TargetFilterList(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type) {
    // Any other type means the opposite side, even `Self`, which is why `Invoke` deals with `Self`
    // before it comes here.
    const bool ownSide = type == SkillAffectTargetType::SelfTeam;
    Combatants side;
    // The comparison covers all four cases: a hero looking for its own side and a monster looking
    // for enemies both give true, the other two give false.
    Append(side, context.SideOf(entity.IsHero == ownSide));
    // On the own side only life is asked for, so an ally that cannot be targeted is still found.
    return Where(std::move(side),
                 [&](const CombatEntity& other) { return ownSide ? !other.IsDie() : other.CanBeTarget(); });
}

Combatants Invoke(const CombatContext& context, CombatEntity& entity, const SkillAbility& skill) {
    const SkillConfigObject& config = *skill.SkillConfig;
    // The caster is returned as it is: neither its life nor the configured count is looked at.
    if (config.AffectTargetType == SkillAffectTargetType::Self) {
        return {entity};
    }

    Combatants candidates = TargetFilterList(context, entity, config.AffectTargetType);
    const int count = config.TargetFilterCount;
    switch (config.TargetFilterType) {
        case SkillFilterTargetConditionType::RandomTarget:
            return RandomTargets(std::move(candidates), count);
        case SkillFilterTargetConditionType::DistanceFarthest:
            return FindFarthestTargets(entity, std::move(candidates), count);
        case SkillFilterTargetConditionType::HPLowest:
            return FindHPLowestTargets(std::move(candidates), count);
        case SkillFilterTargetConditionType::HPHighest:
            return FindHPHighestTargets(std::move(candidates), count);
        // Leaves the switch for the closest search below, where a value without a case ends up
        // too.
        case SkillFilterTargetConditionType::DistanceClosest:
            break;
    }
    return FindClosestTargets(entity, std::move(candidates), count);
}

Combatants RandomTargets(Combatants targets, int count) {
    // Cuts from the front and draws nothing, so it also serves as the last step of the sorted
    // searches. Of three targets, a count of 5 keeps three and -1 keeps none; unclamped, -1 would
    // turn into a huge size.
    targets.resize(std::clamp(count, 0, static_cast<int>(targets.size())));
    return targets;
}

Combatants FindClosestTargets(const CombatEntity& entity, Combatants targets, int count) {
    const Vec3 from = entity.ModelPosition();
    // In a search of its own side the entity is a candidate too, at distance 0 and so ahead of
    // anyone standing elsewhere.
    return Lowest(std::move(targets), count, [&](const CombatEntity& other) { return SquaredDistance(other, from); });
}

Combatants FindFarthestTargets(const CombatEntity& entity, Combatants targets, int count) {
    const Vec3 from = entity.ModelPosition();
    // The minus sign puts the farthest first: distances 2 and 5 give -4 and -25. Reversing a
    // closest-first list instead would also reverse the seating order of equals.
    return Lowest(std::move(targets), count, [&](const CombatEntity& other) { return -SquaredDistance(other, from); });
}

Combatants FindFarthestTargetsInAngleRange(const CombatEntity& entity, Combatants targets, float angle, int count) {
    const auto isInView = [&](const CombatEntity& other) {
        return Engine::Angle(entity.Forward(), other.ModelPosition() - entity.ModelPosition()) < angle;
    };
    // The view is tested before the cut, or far targets outside the angle would use up the count.
    return FindFarthestTargets(entity, Where(std::move(targets), isInView), count);
}

Combatants FindHPLowestTargets(Combatants targets, int count) {
    // Compares health points, not the share that is left: 90 of 1000 comes before 100 of 100.
    return Lowest(std::move(targets), count, [](const CombatEntity& other) { return other.CurrentHealth.Value; });
}

Combatants FindHPHighestTargets(Combatants targets, int count) {
    return Lowest(std::move(targets), count, [](const CombatEntity& other) { return -other.CurrentHealth.Value; });
}

Combatants FindClosestTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                              int count) {
    return FindClosestTargets(entity, TargetFilterList(context, entity, type), count);
}

Combatants FindFarthestTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                               int count) {
    return FindFarthestTargets(entity, TargetFilterList(context, entity, type), count);
}

Combatants FindFarthestTargetsInAngleRange(const CombatContext& context, const CombatEntity& entity,
                                           SkillAffectTargetType type, float angle, int count) {
    return FindFarthestTargetsInAngleRange(entity, TargetFilterList(context, entity, type), angle, count);
}

Combatants FindCircleAreaTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                 float r) {
    return FindCircleAreaTargets(context, entity, type, entity.ModelPosition(), r);
}

Combatants FindCircleAreaTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                 Vec3 point, float r) {
    return Where(TargetFilterList(context, entity, type),
                 [&](const CombatEntity& other) { return IsWithin(other, point, r); });
}

Ref<CombatEntity> FindTargetInArea(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                   Vec3 point) {
    for (const Ref<CombatEntity>& other : TargetFilterList(context, entity, type)) {
        // Takes the first match by seat, not the nearest. For `SelfTeam` the entity itself can be
        // the match, when the point lies within twice its radius of where it stands.
        if (IsWithin(*other, point, other->Radius() + entity.Radius())) {
            return other;
        }
    }
    return nullptr;
}

Combatants FindStatusEffectTargets(const CombatContext& context, const CombatEntity& entity, SkillAffectTargetType type,
                                   std::string_view statusTypeId) {
    return Where(TargetFilterList(context, entity, type),
                 [&](const CombatEntity& other) { return other.HasStatus(statusTypeId); });
}

Combatants FindCircleAreaTargets(const CombatContext& context, const CombatEntity& entity, Vec3 point, float r) {
    Combatants everybody;
    Append(everybody, context.MonsterEntities);
    Append(everybody, context.HeroEntities);
    return Where(std::move(everybody), [&](const CombatEntity& other) {
        // The entity is left out by address. The body's radius widens the reach: with `r` 5 and a
        // body of radius 1, a centre 5.5 away is found here, but not by the searches that go by
        // centre.
        return &other != &entity && !other.IsDie() && IsWithin(other, point, other.Radius() + r);
    });
}

}  // namespace Fraymo::Combat::SkillSearchTarget
