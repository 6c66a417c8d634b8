/*
 * Translates a record's attributes into the numbers that a combatant fights with. The base values
 * are set first, then the percentage modifiers are added on top, and health is filled at the end.
 * The combatant needs its `DomainScene` and its side beforehand, since they decide where the
 * attributes come from.
 */
#include "game/battle/fighters/CombatAttributes.h"

#include "combat/combatant/CombatEntity.h"
#include "config/NumericType.h"

namespace Kivo::FightAttrsCalc {
namespace {

/// World units, so that two who touch are within reach whatever the rounding.
constexpr float kReachAllowance = 0.1f;

// Stamina works as a percentage on health and strength as one on attack power, besides being set
// as base values of their own in `Invoke`.
void AddPctAttr(Combat::AttributeComponent& attributes, const Infos::AttributeMap& attrs) {
    const auto percent = [&](int id) { return MakeRef<Combat::FloatModifier>(AttrValue(attrs, id)); };
    attributes.AttackSpeed().AddPctAddModifier(percent(NumericType::AttackSpeedPct));
    attributes.HealthPoint().AddPctAddModifier(percent(NumericType::Stamina));
    attributes.AttackPower().AddPctAddModifier(percent(NumericType::Strength));
}

}  // namespace

void Invoke(Combat::CombatEntity& combatant, const Infos::Hero& hero, float cellSize) {
    const PlayerComponent& player = *PlayerComponentUtility::PlayerOf(*combatant.DomainScene);
    // An opponent's attributes are used just as its record holds them.
    const Infos::AttributeMap attrs =
        combatant.IsHero ? PlayerComponentSystem::GetAllAttrs(player, hero) : hero.Attributes;

    Combat::AttributeComponent& attributes = combatant.Attributes();
    attributes.HealthPoint().SetBase(AttrValue(attrs, NumericType::Hp));
    attributes.MoveSpeed().SetBase(AttrValue(attrs, NumericType::Speed) * cellSize);
    attributes.AttackPower().SetBase(AttrValue(attrs, NumericType::Attack));
    attributes.CriticalProbability().SetBase(AttrValue(attrs, NumericType::CriticalProbability));
    attributes.CriticalMultiple().SetBase(AttrValue(attrs, NumericType::CriticalMultiple));
    attributes.Block().SetBase(AttrValue(attrs, NumericType::Block));
    attributes.DaReduce().SetBase(AttrValue(attrs, NumericType::DaReduce));
    attributes.Dodge().SetBase(AttrValue(attrs, NumericType::Dodge));
    attributes.Strength().SetBase(AttrValue(attrs, NumericType::Strength));
    attributes.Stamina().SetBase(AttrValue(attrs, NumericType::Stamina));
    // The allowance is added after the scaling, so it is the same for any cell size: a range of 2
    // cells of 1.5 units gives 2 * 1.5 + 0.1 = 3.1.
    attributes.AttackRange().SetBase(AttrValue(attrs, NumericType::AttackRange) * cellSize + kReachAllowance);
    attributes.AttackSpeed().SetBase(AttrValue(attrs, NumericType::AttackSpeed));
    AddPctAttr(attributes, attrs);
    // Has to follow the base and the stamina modifier, or the combatant would start below its full
    // health.
    combatant.RefillHealth();
}

}  // namespace Kivo::FightAttrsCalc
