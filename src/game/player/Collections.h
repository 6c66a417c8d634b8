#pragma once

#include "game/player/PlayerComponent.h"

// What the player has discovered: combinations of part models (DNA) and the research record of each model.
// Both only grow. A lookup by a part id that the tables do not know warns and finds nothing.

namespace Kivo {
namespace PlayerComponentSystem {

/// The entry of the chicken's combination, made when it is new.
Ref<Infos::DNA> AddDna(Infos::Player& player, const Infos::Hero& hero);

/// By part model ids.
Ref<Infos::DNA> GetHeroDNA(const Infos::Player& player, int headID, int bodyID, int wingID, int tailID);

/// Counts the chicken's four parts.
void AddCollection(Infos::Player& player, const Infos::Hero& hero);

/// For the debug panel: counts `num` mutated parts of a model.
Ref<Infos::Collection> AddCollection(PlayerComponent& self, int modelID, int num);

Ref<Infos::Collection> GetOrAddCollection(Infos::Player& player, int modelID);
Ref<Infos::Collection> GetOrAddPartCollection(Infos::Player& player, int partID);
Ref<Infos::Collection> GetPartCollection(const Infos::Player& player, int partID);
Ref<Infos::Collection> GetPartCollection(const PlayerComponent& self, int partID);

/// The part level, from 1.
int GetPartCollectionLevel(const PlayerComponent& self, int partID);

/// Raises a model by `level` steps, and with it the fight power of all who wear it. The caller takes the price.
bool UpgradeCollectionLevel(PlayerComponent& self, int modelID, int level);

}  // namespace PlayerComponentSystem

namespace CollectionHelper {

/// The number of parts that screens show as owned.
int GetMutationCount(const Infos::Collection& collection);

}  // namespace CollectionHelper
}  // namespace Kivo
