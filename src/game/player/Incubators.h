#pragma once

#include "game/player/PlayerComponent.h"

/// The eggs won in battle. They queue by id for the incubator slots. Prices, and whether an egg is ready, are the
/// caller's to check.
namespace Kivo::PlayerComponentSystem {

/// The slots are numbered from 1.
inline constexpr int kIncubatorSlots = 3;

/// Opens a slot and fills it from the queue. False when it is open already.
bool UnLockIncubator(PlayerComponent& self, int incubatorID);

/// Puts the first waiting egg into the slot, if there is one.
void IncubatorEggInSlot(const Infos::Player& player, Infos::IncubatorSlot& slot);
void IncubatorEggInSlot(Infos::IncubatorSlot& slot, int eggID);

/// The egg goes into the first empty slot, or waits. The very first one opens slot 1.
Ref<Infos::IncubatorEgg> AddIncubatorEgg(PlayerComponent& self, int configID);

/// Whether another incubator egg can get an id. A save that holds the largest one leaves none.
bool IncubatorEggIdsLeft(const PlayerComponent& self);

/// Counts an advert speed-up. False for a locked or empty slot.
bool IncubatorAdSpeed(PlayerComponent& self, int incubatorID);

/// Ends the wait. False for a locked or empty slot.
bool IncubatorSpeed(PlayerComponent& self, int incubatorID);

/// Hatches the slot's egg and moves the queue up. Nothing for a locked or empty slot.
Ref<Infos::Hero> IncubatorFinish(PlayerComponent& self, int incubatorID);

}  // namespace Kivo::PlayerComponentSystem
