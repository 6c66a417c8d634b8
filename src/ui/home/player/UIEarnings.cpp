/*
 * Shows the gold that has piled up and its hourly rate, and pays it out on confirmation. A tap on
 * a coin or the hole creates the screen; its awake system then finds the widgets and starts a loop
 * that redraws the figures once a second. The loop and the confirm button share `goldNum`, and the
 * loop runs until the token in `timer` is cancelled when the screen is destroyed.
 */
#include "ui/home/player/UIEarnings.h"

#include "config/Language.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Goods.h"
#include "game/player/Saturating.h"
#include "game/world/WorldEvents.h"
#include "game/world/hole/OnlineReward.h"
#include "view/popups/Tips.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {
namespace {

constexpr int kRefreshMs = 1000;
// The 64-bit type widens the product with the speed, so 40,000,000 a minute shows as 2,400,000,000
// an hour instead of overflowing 32 bits.
constexpr int64_t kMinutesPerHour = 60;

void SetEarningValue(UIEarningsComponent& self, const PlayerComponent& player) {
    const Earnings earnings = PlayerUtility::GetEarnings(player);
    self.goldNum = earnings.goldNum;
    AddSaturating(self.goldNum, player.Player->OnlineReward.CountGold);
    Engine::SetText(self.goldNumText, self.goldNum);
    Engine::SetText(self.goldTime, fmt::format("{}/h", earnings.goldSpeed * kMinutesPerHour));
}

// Draws before the first wait, so the figures are there at once and not a second later. A false
// result from the wait ends the loop without touching `self` again.
DromTask<> RunTimer(UIEarningsComponent& self, PlayerComponent& player) {
    do {
        SetEarningValue(self, player);
    } while (co_await TimerComponent::Instance->WaitAsync(kRefreshMs, self.timer));
}

void GetRewards(PlayerComponent& player) {
    // The reward must be in the player's record before `CheckUpdate`, which commits what has
    // changed.
    PlayerComponentSystem::GetOnlineReward(player);
    PlayerComponentSystem::CheckUpdate(player);
}

void OnReturn(UIEarningsComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UIEarnings);
}

void OnConfirm(UIEarningsComponent& self) {
    // Tests the amount last drawn, which can be about a second old. At zero the screen stays open
    // and nothing is reset or committed.
    if (self.goldNum == 0) {
        TipsHelper::CreateTips(self.DomainScene(), LanguageID::NoRewardsCanGet).Coroutine();
        return;
    }
    OnlineComponentSystem::ResetTimer(*self.DomainScene()->GetComponent<OnlineComponent>());
    GetRewards(*PlayerComponentUtility::PlayerOf(self));
    // Closing comes last, because the steps above still reach the scene and the player through
    // `self`.
    OnReturn(self);
}

using UIEarningsEvent = ScreenCreator<UIType::UIEarnings>;

struct UIEarningsComponentAwakeSystem final : AwakeSystem<UIEarningsComponent> {
    void Awake(UIEarningsComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        const Engine::ReferenceCollector& gold = Engine::KeysOf(*keys.Require("gold"));
        const Engine::ReferenceCollector& diamond = Engine::KeysOf(*keys.Require("diamond"));
        self.goldNumText = gold.Require("num");
        self.goldTime = gold.Require("time");
        self.diamondNum = diamond.Require("num");
        self.diamondTime = diamond.Require("time");
        self.confirmButton = keys.Require("confirm");
        self.returnButton = keys.Require("autoClose");
        Engine::OnClick(self.confirmButton, self, OnConfirm);
        Engine::OnClick(self.returnButton, self, OnReturn);

        // The token must exist before the loop starts, since `RunTimer` hands it to its first
        // wait.
        self.timer = MakeRef<DromCancellationToken>();
        RunTimer(self, *PlayerComponentUtility::PlayerOf(self)).Coroutine();
    }
};

struct UIEarningsComponentDestroySystem final : DestroySystem<UIEarningsComponent> {
    // The loop holds a plain reference to the screen, so it must be stopped before the screen is
    // gone.
    void Destroy(UIEarningsComponent& self) override { CancelAndClear(self.timer); }
};

struct CoinClick_Earnings final : AEvent<Events::CoinClick> {
    DromTask<> Run(Events::CoinClick event) { return UIEarningsHelper::Craete(event.Scene); }
};

struct TouchClick_Hole final : AEvent<Events::TouchClick> {
    DromTask<> Run(Events::TouchClick event) {
        // The event comes for units of other types too; those taps are ignored here.
        if (event.Unit->type == UnitType::Hole) {
            co_await UIEarningsHelper::Craete(event.Unit->DomainScene());
        }
    }
};

}  // namespace

DromTask<> UIEarningsHelper::Craete(Ref<Scene> domainScene) {
    co_await UIHelper::Create<UIEarningsComponent>(domainScene, UIType::UIEarnings, UILayer::Mid);
}

void RegisterUIEarnings(TypeList& types) {
    types.Add<UIEarningsEvent, UIEarningsComponentAwakeSystem, UIEarningsComponentDestroySystem, CoinClick_Earnings,
              TouchClick_Hole>();
}

}  // namespace Kivo
