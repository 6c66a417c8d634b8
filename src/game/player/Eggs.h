#pragma once

#include <vector>

#include "game/player/PlayerComponent.h"

// The eggs that lie in the yard. `AddHeroByEgg` (Heroes.h) hatches them.

namespace Kivo {
namespace PlayerComponentSystem {

/// Lays a coop egg. Its kind and its parts are drawn now.
Ref<Infos::Egg> AddEgg(PlayerComponent& self, std::vector<int> parents, int coopId);

/// Turns curse value into one egg; nothing while there is too little.
Ref<Infos::Egg> AddCurseEgg(PlayerComponent& self);

/// Stores an egg under the next id.
Ref<Infos::Egg> AddEggImpl(PlayerComponent& self, std::vector<int> parents, int eggConfigID, int coopId,
                           Infos::PartMap parts);

Ref<Infos::Egg> GetEgg(const PlayerComponent& self, int eggID);

/// Makes the egg ripe for good. False when there is none.
bool EggSpeed(PlayerComponent& self, int eggID);

int GetCurseEggCount(const PlayerComponent& self);

}  // namespace PlayerComponentSystem

namespace PlayerUtility {

/// Seconds until the egg is ripe; 0 once it is.
int64_t GetRemainTime(const Infos::Egg& egg);

/// The curse value that the next curse egg needs; at least 1.
int GetCurseValueLimit(const PlayerComponent& self);

/// Whether another egg or chicken can get an id. A save that holds the largest one leaves none.
bool IdsLeft(const PlayerComponent& self);

}  // namespace PlayerUtility
}  // namespace Kivo
