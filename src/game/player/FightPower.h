#pragma once

#include "config/cfg/Chickens.h"
#include "game/player/PlayerComponent.h"

// A chicken's attributes with the part levels counted in, and the one number that sums them up.

namespace Kivo {
namespace PlayerComponentSystem {

/// Its own attributes plus those of its parts at their levels.
Infos::AttributeMap GetAllAttrs(const PlayerComponent& self, const Infos::Hero& hero);

}  // namespace PlayerComponentSystem

namespace PlayerUtility {

/// A level raises only the attack and health that a part has.
Infos::AttributeMap GetPartAttrs(const Infos::Part& part, int level);

/// A preview: adds a fresh roll of the row's base attributes, and the level's bonus, to `attrs`.
void GetPartBaseAttrs(Infos::AttributeMap& attrs, const cfg::part::Part& part, int level);

/// The same for the first part row of a model.
Infos::AttributeMap GetModelAttrs(int modelID, int level);

}  // namespace PlayerUtility

namespace FightAttrsCalc {

int TotalFight(const PlayerComponent& player, const Infos::Hero& hero);

/// The fight power of these totals.
int TotalFight(const Infos::AttributeMap& attrs);

/// 0 for an attribute that is not there.
float AttrValue(const Infos::AttributeMap& attrs, int id);
float GetAttrValue(const Infos::AttributeMap& attrs, int id);

/// The attribute's weight in the fight power.
float AttrFactor(int id);

}  // namespace FightAttrsCalc
}  // namespace Kivo
