/*
 * Counts down an unripe egg and sells the rest of the wait for diamonds. ShowUI starts a countdown
 * that rewrites the time, the bar and the price about once a second, and also refreshes the open
 * question. OnComfirm ends the wait at once if it is free, or else asks first and pays in the
 * callback. CostNum holds the price on show, and Timer belongs to the countdown in progress.
 */
#include "ui/home/breeding/QuickIncubationPanel.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "framework/screen/UICommonPopUpTips.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Eggs.h"
#include "game/player/Goods.h"

namespace Kivo {
namespace UIHomeQuickIncubationComponentSystem {
namespace {

using Panel = UIHomeQuickIncubationComponent;
using PlayerComponentUtility::PlayerOf;
using PlayerUtility::GetRemainTime;

constexpr int64_t kFreeSeconds = 30;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kRefreshMs = 1000;

int OpenTime(const Infos::Egg& egg) {
    return EggConfigUtility::GetConfig(egg.ConfigId)->OpenTime;
}

std::string QuestionText(const Panel& self) {
    return Language::Format(LanguageID::CostDiamondCompleteHatch, self.CostNum);
}

void SetTimeCostText(Panel& self, const Infos::Egg& egg) {
    // With 3725 seconds left, minutes is 62, so the texts read 1, 02 and 05.
    const int64_t remaining = GetRemainTime(egg);
    const int64_t minutes = remaining / kSecondsPerMinute;
    SetText(self.HourText, minutes / kMinutesPerHour);
    SetText(self.MinuteText, fmt::format("{:02}", minutes % kMinutesPerHour));
    SetText(self.SecondsText, fmt::format("{:02}", remaining % kSecondsPerMinute));
    // The bar fills as time runs out: 150 of 600 seconds left gives 0.75. The lower bound of 1
    // prevents a division by zero.
    self.ProgressBar->SetFillAmount(1 - static_cast<float>(remaining) / static_cast<float>(std::max(OpenTime(egg), 1)));

    self.CostNum = CalcCostNum(remaining);
    SetText(self.CostNumText, self.CostNum);
}

DromTask<> RefreshTimeCostText(Panel& self, Ref<Infos::Egg> egg) {
    // Ends the countdown of an earlier Show, so that two never write to the same texts.
    CancelAndClear(self.Timer);
    // The local copy keeps this run on its own token, even after a later call has replaced
    // self.Timer.
    const auto timer = self.Timer = MakeRef<DromCancellationToken>();
    SetTimeCostText(self, *egg);
    while (GetRemainTime(*egg) > 0 && co_await TimerComponent::Instance->WaitAsync(kRefreshMs, timer)) {
        SetTimeCostText(self, *egg);
        // Published after SetTimeCostText, so the question carries the new CostNum.
        Game::EventSystem().Publish(Events::UIRefreshTipsText{self.DomainScene(), QuestionText(self)});
    }
}

void HideUI(Panel& self) {
    // The countdown stops first, or it would go on writing to a hidden panel.
    CancelAndClear(self.Timer);
    self.CostNum = 0;
    EggPanelSystem::Hide(self);
}

/// False when the payment failed. The panel may have closed, or moved on to another egg, since the player was asked.
bool PayAndEndIncubation(Panel& self, int eggID) {
    // An egg that has left the yard is not charged for, and the function still returns true.
    const Ref<HatchComponent> hatch = EggPanelSystem::GetHatchComponent(self, eggID);
    if (hatch) {
        PlayerComponent& player = *PlayerOf(self);
        const int current = CalcCostNum(GetRemainTime(*player.Player->Eggs.at(eggID)));
        // While the panel still shows this egg, the player pays the price on display, which may
        // lag the clock by a moment. If the panel has moved on, CostNum belongs to another egg and
        // the current price counts. Once the current price is 0 the egg is free, whatever the
        // label says.
        const int price = self.EggID == eggID && current > 0 ? self.CostNum : current;
        if (price > 0 && !PlayerComponentSystem::DelGoods(player, ResouceIDs::YUANBAO, price)) {
            HomePanelSystem::Tip(self, LanguageID::CostDiamondFailed);
            return false;
        }
        // Reached only when the price was 0 or the diamonds have been taken.
        HatchComponentSystem::Incubation(*hatch);
    }
    // A panel that has since turned to another egg stays open.
    if (self.EggID == eggID) {
        HideUI(self);
    }
    return true;
}

void AskForDiamonds(Panel& self) {
    // The answer may come after the panel is gone, hence the weak reference. The egg's ID is
    // copied because self.EggID can change meanwhile. A dead panel counts as success and nothing
    // is paid.
    const auto onConfirm = [panel = Weak(self), eggID = self.EggID] {
        return DromTask<bool>::FromResult(!IsAlive(panel) || PayAndEndIncubation(*panel, eggID));
    };
    UICommonPopUpTipsHelper::CreateTips(self.DomainScene(), QuestionText(self), onConfirm).Coroutine();
}

void OnComfirm(Panel& self) {
    if (PlayerComponentSystem::GetGoods(*PlayerOf(self), ResouceIDs::YUANBAO) < self.CostNum) {
        HomePanelSystem::Tip(self, LanguageID::DiamondNotEnough);
    } else if (self.CostNum == 0) {
        PayAndEndIncubation(self, self.EggID);
    } else {
        AskForDiamonds(self);
    }
}

}  // namespace

void ShowUI(Panel& self, int eggID) {
    EggPanelSystem::Show(self, eggID);
    RefreshTimeCostText(self, PlayerOf(self)->Player->Eggs.at(eggID)).Coroutine();
}

int CalcCostNum(int64_t remainingSeconds) {
    if (remainingSeconds <= kFreeSeconds) {
        return 0;
    }
    // Begun minutes count in full: 30 seconds cost nothing, 31 count as one minute and 61 as two.
    // The count is then multiplied by the configured rate.
    const double minutes = std::ceil(static_cast<double>(remainingSeconds) / kSecondsPerMinute);
    return Engine::ToInt(minutes * GlobalConfigUtility::Setup().IncubationCostID);
}

}  // namespace UIHomeQuickIncubationComponentSystem

namespace {

struct UIHomeQuickIncubationComponentAwakeSystem final : AwakeSystem<UIHomeQuickIncubationComponent> {
    void Awake(UIHomeQuickIncubationComponent& self) override {
        const Engine::ReferenceCollector& keys = HomePanelSystem::FindWidgets(self, "quickstart", "quickBtn");
        self.HourText = keys.Require("hour");
        self.MinuteText = keys.Require("minute");
        self.SecondsText = keys.Require("sec");
        self.CostNumText = keys.Require("cost");
        self.ProgressBar = keys.Require<Engine::Image>("progress");
        EggPanelSystem::CreateViews(self, keys);
        Engine::OnClick(self.ConfirmButton, self, UIHomeQuickIncubationComponentSystem::OnComfirm);
        Engine::OnClick(self.CloseButton, self, UIHomeQuickIncubationComponentSystem::HideUI);
    }
};

struct UIHomeQuickIncubationComponentDestroySystem final : DestroySystem<UIHomeQuickIncubationComponent> {
    void Destroy(UIHomeQuickIncubationComponent& self) override {
        // The countdown holds a plain reference to the panel, so it must be cancelled before the
        // panel goes.
        CancelAndClear(self.Timer);
        EggPanelSystem::DestroyViews(self);
    }
};

}  // namespace

void RegisterQuickIncubationPanel(TypeList& types) {
    types.Add<UIHomeQuickIncubationComponentAwakeSystem, UIHomeQuickIncubationComponentDestroySystem>();
}

}  // namespace Kivo
