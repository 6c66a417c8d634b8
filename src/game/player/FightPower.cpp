/*
 * Adds up a chicken's attributes and turns the totals into its fight power. `GetAllAttrs` copies
 * the chicken's own attributes and adds those of each part, raised by that part's collection
 * level; `TotalFight` then weighs the sums. The level bonus goes into copies only, so the saved
 * chicken and parts keep their plain rolls.
 */
#include "game/player/FightPower.h"

#include <cmath>

#include "config/NumericType.h"
#include "game/player/Collections.h"
#include "game/player/Derivation.h"

namespace Kivo {
namespace {

constexpr float kPercent = 100;

void AddLevelBonus(Infos::AttributeMap& attrs, int level) {
    const PartLevelSums sums = PartlevelConfigUtility::GetSums(level);
    for (const auto& [id, bonus] : {std::pair(NumericType::Attack, sums.addAttack), {NumericType::Hp, sums.addHp}}) {
        // Indexing a missing id would create it, and the part would gain an attribute that it
        // never rolled.
        if (attrs.contains(id)) {
            attrs[id].Value += static_cast<float>(bonus);
        }
    }
}

}  // namespace

Infos::AttributeMap PlayerComponentSystem::GetAllAttrs(const PlayerComponent& self, const Infos::Hero& hero) {
    Infos::AttributeMap total = hero.Attributes;
    for (const auto& [slot, part] : hero.Parts) {
        for (const auto& [id, attribute] : PlayerUtility::GetPartAttrs(part, GetPartCollectionLevel(self, part.Id))) {
            PlayerUtility::AddAttribute(total, id, attribute.Value);
        }
    }
    return total;
}

Infos::AttributeMap PlayerUtility::GetPartAttrs(const Infos::Part& part, int level) {
    Infos::AttributeMap attrs = part.Attributes;
    AddLevelBonus(attrs, level);
    return attrs;
}

void PlayerUtility::GetPartBaseAttrs(Infos::AttributeMap& attrs, const cfg::part::Part& part, int level) {
    for (const int attributeRowID : part.BaseAttributes) {
        RollAttribute(attrs, attributeRowID);
    }
    // Has to follow the rolls, since the bonus reaches only attack and health that are already in
    // `attrs`.
    AddLevelBonus(attrs, level);
}

Infos::AttributeMap PlayerUtility::GetModelAttrs(int modelID, int level) {
    Infos::AttributeMap attrs;
    const auto& parts = PartConfigUtility::GetConfigs();
    // Several part rows may share a model; the first in table order stands for it.
    const auto part = std::ranges::find(parts, modelID, &cfg::part::Part::ModelId);
    if (part != parts.end()) {
        GetPartBaseAttrs(attrs, *part, level);
    } else {
        Log::Warning("model part config not found: {}", modelID);
    }
    return attrs;
}

int FightAttrsCalc::TotalFight(const PlayerComponent& player, const Infos::Hero& hero) {
    return TotalFight(PlayerComponentSystem::GetAllAttrs(player, hero));
}

// Attack scales the critical, attack speed and strength terms, health the block, dodge and stamina
// terms, so without attack the first three add nothing. With all factors 1, attack 100, health
// 1000, critical 0.5, block 0.25 and strength 20, the sum is 1100 + 50 + 250 + 20 = 1420. A
// fraction is rounded down.
int FightAttrsCalc::TotalFight(const Infos::AttributeMap& attrs) {
    using namespace NumericType;
    const auto weighted = [&](int id) { return AttrValue(attrs, id) * AttrFactor(id); };
    const float attack = AttrValue(attrs, Attack);
    const float health = AttrValue(attrs, Hp);

    // The result is saved, so the order of these single-precision sums matters.
    float power = weighted(Attack) + weighted(Hp);
    power += attack * weighted(CriticalProbability);
    power += health * weighted(Block);
    power += attack * weighted(AttackSpeedPct);
    power += health * weighted(Dodge);
    power += attack * weighted(Strength) / kPercent;
    power += health * weighted(Stamina) / kPercent;
    return Engine::ToInt(std::floor(power));
}

float FightAttrsCalc::AttrValue(const Infos::AttributeMap& attrs, int id) {
    // `find` leaves the map as it is, so asking for a missing attribute does not add it.
    const auto found = attrs.find(id);
    return found != attrs.end() ? found->second.Value : 0.0f;
}

float FightAttrsCalc::GetAttrValue(const Infos::AttributeMap& attrs, int id) {
    return AttrValue(attrs, id);
}

float FightAttrsCalc::AttrFactor(int id) {
    return AttributesConfigUtility::GetFightFactor(id);
}

}  // namespace Kivo
