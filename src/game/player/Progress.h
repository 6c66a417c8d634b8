#pragma once

#include "game/player/PlayerComponent.h"

// Experience and levels, and the room for chickens that comes with them.

namespace Kivo {

struct ExpGain {
    bool levelRose = false;
    int diamond = 0;  ///< Paid for the levels that were left.
};

namespace PlayerComponentSystem {

/// Adds experience, passes levels and pays their diamonds. Queues nothing.
ExpGain AddIncubationExp(Infos::Player& player, int addExp);

/// The same, queued for the next commit.
void AddExp(PlayerComponent& self, int exp);

/// The experience of one new chicken.
void AddIncubationExp(PlayerComponent& self);

/// With that of all the levels below.
int GetTotalExp(const PlayerComponent& self);

std::map<int, Infos::LevelReward>& GetLevelRewards(Infos::Player& player);
bool IsGotLevelReward(const PlayerComponent& self, int level, int flag);

/// Marks a reward of a level that the player has reached as claimed, once. The caller pays it out.
bool GetLevelReward(PlayerComponent& self, int level, int flag);

/// Claims a level's diamonds and pays them out. False when they are not to be had.
bool ClaimLevelDiamonds(PlayerComponent& self, int level);

int GetHouseSlotNum(const PlayerComponent& self);

/// The caller takes the price.
void AddHouseSlotNum(PlayerComponent& self, int addSlotNum);

/// Yard and house together.
int GetMaxHeroNum(const PlayerComponent& self);

int GetHousingHeroCount(const PlayerComponent& self);

/// The chickens in the yard.
int GetFreeHeroCount(const PlayerComponent& self);

}  // namespace PlayerComponentSystem

namespace PlayerUtility {

/// The yard has no room for another chicken.
bool IsFullHeros(const PlayerComponent& self);

}  // namespace PlayerUtility
}  // namespace Kivo
