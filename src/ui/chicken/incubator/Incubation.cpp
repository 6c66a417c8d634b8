/*
 * Works out the remaining times and prices of the incubator from the player's record and the
 * config tables, and keeps nothing itself. The remaining time is computed afresh from the stored
 * begin time on each call and the speed-up price follows from it, so both move with the clock.
 */
#include "ui/chicken/incubator/Incubation.h"

#include <algorithm>

#include "framework/Game.h"
#include "view/cells/UINumericHelper.h"

namespace Kivo::UIIncubatorComponentSystem {
namespace {

constexpr int64_t kSecondsOfUnknownEgg = 3600;
constexpr int64_t kSecondsPerAd = 3600;
constexpr int kFirstSoldSlot = 2;

}  // namespace

EggConfigUtility::Row GetEggConfig(const Infos::Player& player, int eggID) {
    const Ref<Infos::IncubatorEgg> egg = Infos::Find(player.IncubatorEggs, eggID);
    if (!egg) {
        return nullptr;
    }
    const auto config = EggConfigUtility::GetConfigs().GetOrDefault(egg->ConfigId);
    if (!config) {
        Log::Warning("egg config not found: {}", egg->ConfigId);
    }
    return config;
}

int64_t GetRemainTime(const Infos::Player& player, const Infos::IncubatorSlot& slot) {
    if (slot.Speeded) {
        return 0;
    }
    const auto config = GetEggConfig(player, slot.EggID);
    const int64_t seconds = config ? config->AutoOpenTime : kSecondsOfUnknownEgg;
    // Negative once the egg is overdue. An egg of 7200 seconds begun 600 seconds ago, with one
    // advert used, has 7200 - 600 - 3600 = 3000 left.
    return seconds + slot.BeginTime - TimeHelper::ClientNowSeconds() - slot.AdTimes * kSecondsPerAd;
}

int GetSpeedCost(const Infos::Player& player, const Infos::IncubatorSlot& slot) {
    return UINumericHelper::GetIncubationCost(GetRemainTime(player, slot));
}

std::optional<int> GetUnLockSlotCost(int slotID) {
    const std::vector<int>& prices = GlobalConfigUtility::Setup().IncubatorUnLockCost;
    if (prices.empty()) {
        return std::nullopt;
    }
    // Slots past the end of the list cost the last price: with three prices, slot 6 gives clamp(4,
    // 0, 2) = 2.
    return prices.at(std::clamp(slotID - kFirstSoldSlot, 0, static_cast<int>(prices.size()) - 1));
}

int GetTotalAdTimes() {
    return GlobalConfigUtility::Setup().IncubatorAdSpeedTimes;
}

}  // namespace Kivo::UIIncubatorComponentSystem
