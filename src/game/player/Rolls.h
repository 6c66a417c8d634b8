#pragma once

#include <span>

#include "game/player/Player.h"

/// The draws that decide eggs and parts. None of them changes the player's record; they throw where the tables lack a
/// row that they need.
namespace Kivo::PlayerUtility {

/// Draws a position, from 1, by these weights. The last when all weights are 0, and 0 when there are none.
int RandQuality(std::span<const int> weights);

/// An egg kind of this `EggType`, its quality drawn by `weights`.
int RandEgg(std::span<const int> weights, int eggType);
int RandNormalEgg();
int RandLowerLevelEgg();  ///< Always white.
int RandCurseEgg();

/// A part of the pool that is not in `filterIDs`. Without one it warns and gives the first of `filterIDs`, or 0.
int RandPartFromPool(int poolID, std::span<const int> filterIDs);

/// The same part model at a newly drawn quality.
int ReRandPart(int partID);

bool IsMutation();

/// A coop egg inherits each slot from one of its parents. Cursed parts always mutate, and one slot may by chance.
Infos::PartMap RandNormalEggParts(const Infos::Player& player, std::span<const int> parents, int eggConfigID);

/// An incubator egg draws from its pools, and one slot may mutate.
Infos::PartMap RandNormalEggParts(int eggConfigID);

/// A curse egg draws from its pools and never mutates.
Infos::PartMap RandCurseEggParts(int eggConfigID);

}  // namespace Kivo::PlayerUtility
