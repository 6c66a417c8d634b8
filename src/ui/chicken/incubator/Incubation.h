#pragma once

#include <optional>

#include "config/Lookups.h"
#include "game/player/Player.h"

/// The times and prices of the incubator.
namespace Kivo::UIIncubatorComponentSystem {

/// The kind of one of the player's incubator eggs; nothing for any other id. A kind without a row is a warning.
EggConfigUtility::Row GetEggConfig(const Infos::Player& player, int eggID);

/// Seconds until the slot's egg is ripe; 0 or less once it is.
int64_t GetRemainTime(const Infos::Player& player, const Infos::IncubatorSlot& slot);

/// Diamonds to finish the slot's egg now.
int GetSpeedCost(const Infos::Player& player, const Infos::IncubatorSlot& slot);

/// Diamonds for slot 2, 3... Nothing when the setup sells no slots.
std::optional<int> GetUnLockSlotCost(int slotID);

/// Advert speed-ups allowed for each egg.
int GetTotalAdTimes();

}  // namespace Kivo::UIIncubatorComponentSystem
