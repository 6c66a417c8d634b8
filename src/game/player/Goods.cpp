#include "game/player/Goods.h"

#include "config/Lookups.h"
#include "framework/Game.h"
#include "framework/timer/TimeHelper.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Saturating.h"

namespace Kivo {
namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;

}  // namespace

int PlayerComponentSystem::GetGoods(const PlayerComponent& self, int id) {
    const auto goods = Infos::Find(self.Player->GoodsDic, id);
    return goods ? goods->num : 0;
}

Ref<Infos::Goods> PlayerComponentSystem::AddGoodsImpl(Infos::Player& player, int id, int num) {
    const auto goods = Infos::FindOrAdd(player.GoodsDic, id);
    AddSaturating(goods->num, num);
    Log::Debug("add goods: id={}, num={}", id, num);
    return goods;
}

Ref<Infos::Goods> PlayerComponentSystem::AddGoods(PlayerComponent& self, int id, int num) {
    const int before = GetGoods(self, id);
    const auto goods = AddGoodsImpl(*self.Player, id, num);
    UpdateResouceFlag(self, id, goods->num - before);
    return goods;
}

bool PlayerComponentSystem::DelGoods(PlayerComponent& self, int id, int num) {
    if (num <= 0) {
        return true;
    }
    if (GetGoods(self, id) < num) {
        return false;
    }

    Infos::Goods& goods = *self.Player->GoodsDic.at(id);
    goods.num -= num;
    if (goods.num == 0) {
        self.Player->GoodsDic.erase(id);
    }
    Game::EventSystem().Publish(EventType::ResouceUpdate{CurrentScene(self), id, -num});
    UpdateResouceFlag(self, id, -num);
    return true;
}

Earnings PlayerUtility::GetEarnings(const PlayerComponent& self) {
    const Infos::Player& player = *self.Player;
    const int64_t now = TimeHelper::ClientNowSeconds();
    const int64_t cap = GlobalConfigUtility::Setup().MaxCountEarningsTimes * kMinutesPerHour;
    const int64_t room = std::max<int64_t>(cap - player.OnlineReward.CountPeriod, 0);
    const int64_t last = player.OnlineReward.LastGetTime != 0 ? player.OnlineReward.LastGetTime : player.CreateTime;
    // A last count ahead of the clock was made while the clock ran ahead, or the clock has been set back since; the
    // gold waits until the clock passes it. It waits no longer than the cap: a count further ahead is brought back to
    // the cap ahead. The price of that: a clock set back by more than the cap and then put right pays the time beyond
    // the cap once more, at most the cap's worth.
    const int64_t latest = now + std::max<int64_t>(cap, 0) * kSecondsPerMinute;
    const int64_t from = last != 0 ? std::min(last, latest) : now;
    const int64_t seconds = std::max<int64_t>(now - from, 0);

    Earnings earnings;
    earnings.timeMinus = Saturate(std::min(seconds / kSecondsPerMinute, room));
    // A clock behind the last count leaves the count there, brought back at most to the cap.
    earnings.lastGetTime = std::max(from, now - seconds % kSecondsPerMinute);
    if (const auto level = LevelConfigUtility::GetConfig(player.MainLine.levelId)) {
        earnings.hasLevel = true;
        earnings.goldSpeed = level->IdleGold;
        earnings.goldNum = Saturate(int64_t{level->IdleGold} * earnings.timeMinus);
    }
    return earnings;
}

int PlayerUtility::GetEarningsTimes(const PlayerComponent& self) {
    return GetEarnings(self).timeMinus;
}

void PlayerComponentSystem::CountOnlineReward(PlayerComponent& self) {
    const Earnings earnings = PlayerUtility::GetEarnings(self);
    Infos::OnlineReward& banked = self.Player->OnlineReward;
    AddSaturating(banked.CountPeriod, earnings.timeMinus);
    AddSaturating(banked.CountGold, earnings.goldNum);
    banked.LastGetTime = earnings.lastGetTime;
}

void PlayerComponentSystem::GetOnlineReward(PlayerComponent& self) {
    CountOnlineReward(self);
    const int gold = self.Player->OnlineReward.CountGold;
    const int64_t counted = self.Player->OnlineReward.LastGetTime;
    self.Player->OnlineReward = {.LastGetTime = std::max(counted, TimeHelper::ClientNowSeconds())};
    AddGoods(self, ResouceIDs::GOLD, gold);
}

}  // namespace Kivo
