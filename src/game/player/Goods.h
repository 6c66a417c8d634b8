#pragma once

#include "game/player/PlayerComponent.h"

// Gold and diamonds, and the gold that comes by itself. Amounts stop at the largest int.

namespace Kivo {
namespace PlayerComponentSystem {

int GetGoods(const PlayerComponent& self, int id);

/// Adds and queues the change for the next commit.
Ref<Infos::Goods> AddGoods(PlayerComponent& self, int id, int num);

/// Adds and queues nothing.
Ref<Infos::Goods> AddGoodsImpl(Infos::Player& player, int id, int num);

/// Spends, or gives false when the player holds less. The change is announced now and again at the next commit.
bool DelGoods(PlayerComponent& self, int id, int num);

/// Banks the whole idle minutes so far, with their gold.
void CountOnlineReward(PlayerComponent& self);

/// Pays the banked gold and that of the minutes since, and starts counting anew.
void GetOnlineReward(PlayerComponent& self);

}  // namespace PlayerComponentSystem

/// Idle gold that is not banked yet.
struct Earnings {
    bool hasLevel = false;  ///< False when the main-line level has no row; there is no gold then.
    int goldSpeed = 0;      ///< Gold a minute.
    int goldNum = 0;        ///< Gold of all the minutes.
    int timeMinus = 0;      ///< Whole minutes, as far as the cap allows.
    /// When the minute under way began: never before the last count, nor more than the cap ahead of the clock.
    int64_t lastGetTime = 0;
};

namespace PlayerUtility {

Earnings GetEarnings(const PlayerComponent& self);

/// Only the minutes.
int GetEarningsTimes(const PlayerComponent& self);

}  // namespace PlayerUtility
}  // namespace Kivo
