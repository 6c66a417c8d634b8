#include "game/world/hole/OnlineReward.h"

#include "framework/timer/TimerComponent.h"
#include "game/player/Goods.h"
#include "game/world/Farm.h"
#include "game/world/hole/Coins.h"

namespace Kivo {
namespace {

using OnlineComponentSystem::MaxGoldCount;

constexpr int kCheckMs = 1000;
constexpr int kLargestJet = 20;
constexpr int64_t kSecondsBeforeTrim = 10;

CoinComponent& CoinsOf(const OnlineComponent& self) {
    return *Farm::Units(self).GetComponent<CoinComponent>();
}

DromTask<> RunTimer(OnlineComponent& self, PlayerComponent& player, CoinComponent& coins) {
    int64_t lastTime = 0;
    while (co_await TimerComponent::Instance->WaitAsync(kCheckMs, self.timer)) {
        const int64_t now = TimeHelper::ClientNowSeconds();
        const Earnings earnings = PlayerUtility::GetEarnings(player);
        // Also without a whole minute: a last count that a clock set ahead left too far out is brought back as soon as
        // the clock is put right, so that the gold stops for no longer than the cap from then on.
        PlayerComponentSystem::CountOnlineReward(player);
        if (earnings.timeMinus >= 1) {
            CoinComponentSystem::JetGolds(coins, std::min(earnings.goldNum, kLargestJet));
            lastTime = now;
        } else if (lastTime + kSecondsBeforeTrim < now) {
            CoinComponentSystem::ShrinkUnits(coins, MaxGoldCount);
            lastTime = now;
        }
    }
}

DromTask<> StartTimer(OnlineComponent& self) {
    self.timer = MakeRef<DromCancellationToken>();
    if (co_await TimerComponent::Instance->WaitFrameAsync(self.timer)) {
        CoinComponentSystem::InitGolds(CoinsOf(self), Farm::Player(self), MaxGoldCount);
        co_await RunTimer(self, Farm::Player(self), CoinsOf(self));
    }
}

struct OnlineRewardComponentAwakeSystem final : AwakeSystem<OnlineComponent> {
    void Awake(OnlineComponent& self) override { StartTimer(self).Coroutine(); }
};

struct OnlineRewardComponentDestroySystem final : DestroySystem<OnlineComponent> {
    void Destroy(OnlineComponent& self) override { CancelAndClear(self.timer); }
};

}  // namespace

void OnlineComponentSystem::ResetTimer(OnlineComponent& self) {
    CoinComponentSystem::ClearUnits(CoinsOf(self));
}

void RegisterOnlineReward(TypeList& types) {
    types.Add<OnlineRewardComponentAwakeSystem, OnlineRewardComponentDestroySystem>();
}

}  // namespace Kivo
