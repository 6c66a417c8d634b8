/*
 * Turns experience into levels and diamonds, records which level rewards are claimed, and works
 * out how many chickens fit. `Level` picks the rank row behind nearly all of it, and `Exp` holds
 * only what was gained since that level began. `AddExp` lets the overload that takes the bare
 * record do the arithmetic, then queues the outcome in `updateFlag` for the next commit.
 */
#include "game/player/Progress.h"

#include "config/Lookups.h"
#include "game/player/Goods.h"
#include "game/player/HeroUtility.h"
#include "game/player/Saturating.h"

namespace Kivo {
namespace {

// Looks the row up anew on each call, so it follows `Level` as soon as that changes.
const cfg::rank::Rank& RankOf(const Infos::Player& player) {
    return *PlayerLevelConfigUtility::GetExpectConfig(player.Level);
}

int CountHeroes(const PlayerComponent& self, bool (*counts)(const Infos::Hero&)) {
    return static_cast<int>(
        std::ranges::count_if(self.Player->Heros, [&](const auto& entry) { return counts(*entry.second); }));
}

}  // namespace

ExpGain PlayerComponentSystem::AddIncubationExp(Infos::Player& player, int addExp) {
    ExpGain gain;
    int64_t exp = int64_t{player.Exp} + addExp;
    const int top = PlayerLevelConfigUtility::GetMaxLevel();
    // Each pass pays from the row of the level being left, so `Level` may rise only after the
    // price and the diamonds are read. With rows asking 100 and 150, a player at 40 who gains 230
    // has 270, then 170, then 20, two levels up. At the top level the loop stops and `Exp` just
    // piles up to the int limit.
    while (player.Level < top && exp >= RankOf(player).Exp) {
        exp -= RankOf(player).Exp;
        AddSaturating(gain.diamond, RankOf(player).Diamon);
        ++player.Level;
        gain.levelRose = true;
    }
    player.Exp = Saturate(exp);
    AddGoodsImpl(player, ResouceIDs::YUANBAO, gain.diamond);
    return gain;
}

void PlayerComponentSystem::AddExp(PlayerComponent& self, int exp) {
    const ExpGain gain = AddIncubationExp(*self.Player, exp);
    // Or-ed in, so that a later gain without a new level does not wipe out a rise still waiting
    // for its commit.
    self.updateFlag.Level |= gain.levelRose;
    UpdateResouceFlag(self, ResouceIDs::EXP, exp);
    UpdateResouceFlag(self, ResouceIDs::YUANBAO, gain.diamond);
}

void PlayerComponentSystem::AddIncubationExp(PlayerComponent& self) {
    AddExp(self, RankOf(*self.Player).IncubationExp);
}

int PlayerComponentSystem::GetTotalExp(const PlayerComponent& self) {
    int total = self.Player->Exp;
    for (const cfg::rank::Rank& rank : PlayerLevelConfigUtility::GetConfigs()) {
        // Passing a level subtracted its price from `Exp`, so the prices of the rows below are
        // added back: level 3 with 20 left, after rows of 100 and 150, gives 270.
        if (rank.Id >= 1 && rank.Id < self.Player->Level) {
            AddSaturating(total, rank.Exp);
        }
    }
    return total;
}

std::map<int, Infos::LevelReward>& PlayerComponentSystem::GetLevelRewards(Infos::Player& player) {
    return player.LevelRewards;
}

bool PlayerComponentSystem::IsGotLevelReward(const PlayerComponent& self, int level, int flag) {
    // Uses `find`, because asking about a level must not create an entry for it.
    const auto reward = self.Player->LevelRewards.find(level);
    return reward != self.Player->LevelRewards.end() && (reward->second.Flags & flag) != 0;
}

bool PlayerComponentSystem::GetLevelReward(PlayerComponent& self, int level, int flag) {
    if (level <= 0 || level > self.Player->Level) {
        Log::Debug("out level range: {}", level);
        return false;
    }
    if (IsGotLevelReward(self, level, flag)) {
        Log::Debug("level reward repeated got: {}", level);
        return false;
    }

    Infos::LevelReward& reward = self.Player->LevelRewards[level];
    reward.Level = level;
    if (flag >= LevelRewardFlags::GOLD_FLAG && flag <= LevelRewardFlags::EGG_FLAG) {
        reward.Flags |= flag;
    }
    return true;
}

bool PlayerComponentSystem::ClaimLevelDiamonds(PlayerComponent& self, int level) {
    // The claim comes before the payment: its false is what stops a second payout.
    if (!GetLevelReward(self, level, LevelRewardFlags::DIAMOND_FLAG)) {
        return false;
    }
    AddGoods(self, ResouceIDs::YUANBAO, PlayerLevelConfigUtility::GetConfig(level)->Diamon);
    return true;
}

int PlayerComponentSystem::GetHouseSlotNum(const PlayerComponent& self) {
    // Added in 64 bits first, so that the sum is clamped and cannot wrap.
    return Saturate(int64_t{RankOf(*self.Player).AddBarton} + self.Player->AddHouseSlotNum);
}

void PlayerComponentSystem::AddHouseSlotNum(PlayerComponent& self, int addSlotNum) {
    AddSaturating(self.Player->AddHouseSlotNum, addSlotNum);
}

int PlayerComponentSystem::GetMaxHeroNum(const PlayerComponent& self) {
    return Saturate(int64_t{RankOf(*self.Player).ChickenMain} + GetHouseSlotNum(self));
}

int PlayerComponentSystem::GetHousingHeroCount(const PlayerComponent& self) {
    return CountHeroes(
        self, [](const Infos::Hero& hero) { return HeroUtility::IsHousing(hero) && !HeroUtility::IsDeleted(hero); });
}

int PlayerComponentSystem::GetFreeHeroCount(const PlayerComponent& self) {
    return CountHeroes(self, HeroUtility::IsFreeBattleFlag);
}

bool PlayerUtility::IsFullHeros(const PlayerComponent& self) {
    // Compares with the yard's share alone; free house slots make no difference. With
    // `ChickenMain` 10, nine free chickens leave room and ten do not.
    return PlayerComponentSystem::GetFreeHeroCount(self) >= RankOf(*self.Player).ChickenMain;
}

}  // namespace Kivo
