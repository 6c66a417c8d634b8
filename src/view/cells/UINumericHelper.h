#pragma once

#include <cstdint>

#include "game/player/Player.h"

// The prices and times that buttons show.

namespace Kivo {

namespace UINumericHelper {

/// Gold for the next breeding of a player who has bred this often.
int GetMatchCostGold(int incubationTimes);

/// Diamonds to finish an incubation that has this many seconds left. The last half minute is free.
int GetIncubationCost(int64_t remainTime);

}  // namespace UINumericHelper

namespace UICloneNumericHelper {

/// Cloning takes no time, so this is 0. It logs each part that the tables could not clone.
int GetTotalTime(const Infos::DNA& dna);

}  // namespace UICloneNumericHelper
}  // namespace Kivo
