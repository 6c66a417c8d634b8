/*
 * Works out the prices and times shown to the player from the config tables. The functions keep no
 * state and do not depend on each other.
 */
#include "view/cells/UINumericHelper.h"

#include <cmath>

#include "config/Lookups.h"
#include "framework/Names.h"

namespace Kivo {
namespace {

constexpr int kFreeSeconds = 30;

}  // namespace

int UINumericHelper::GetMatchCostGold(int incubationTimes) {
    // Costs are looked up from 1, so a player with 0 breedings gets entry 1. The clamp keeps the
    // addition from overflowing.
    return IncubationCostConfigUtility::GetCost(std::min(incubationTimes, INT32_MAX - 1) + 1);
}

int UINumericHelper::GetIncubationCost(int64_t remainTime) {
    if (remainTime < kFreeSeconds) {
        return 0;
    }
    const float minutes = static_cast<float>(remainTime) / 60;
    // Part minutes count and the price is rounded up: 90 seconds at 3 a minute is 4.5, so 5.
    return Engine::ToInt(std::ceil(minutes * static_cast<float>(GlobalConfigUtility::Setup().IncubationCostID)));
}

int UICloneNumericHelper::GetTotalTime(const Infos::DNA& dna) {
    for (const Infos::PartDNA& entry : dna.Parts) {
        const auto part = PartConfigUtility::GetConfig(entry.Id);
        if (!part) {
            Log::Error("part config not found: {}", entry.Id);
        } else if (const int quality = static_cast<int>(part->PartQuality); !CloneConfigUtility::GetConfig(quality)) {
            Log::Error("clone config not found: {}", quality);
        }
    }
    return 0;
}

}  // namespace Kivo
