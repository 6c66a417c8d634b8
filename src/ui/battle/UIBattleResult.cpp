/*
 * Waits for a fight to end and then shows the win or the lose screen. BattleFinish_PopUI handles
 * the delay and checks that the fight is still there; the two screens fill themselves from the
 * scene's BattleLevelComponent in Awake. On a win, OnBackMainUI resets the battle and removes the
 * fight screen and then the win screen, and the latter's DestroySystem brings the battle home
 * back. The lose and end screens leave through BackToMainUI instead.
 */
#include "ui/battle/UIBattleResult.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "framework/timer/TimerComponent.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleLevel.h"
#include "game/battle/view/BattleCamera.h"
#include "game/player/PlayerComponent.h"
#include "ui/battle/UIBattleHome.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/UIBattleing.h"
#include "ui/common/UITopBar.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

/// Time to see the last opponent fly.
constexpr int kResultDelayMs = 1500;

constexpr std::string_view kGoldIcon = "UIAtlas/goods/gold";
constexpr std::string_view kDiamondIcon = "UIAtlas/goods/diamond";

const BattleLevelComponent& LevelOf(const Entity& screen) {
    return *screen.DomainScene()->GetComponent<BattleLevelComponent>();
}

// The number comes from the fight's BattleLevelComponent, not from the player's MainLine.levelId,
// which the battle home and the fight screen show.
void ShowLevelName(const Entity& screen) {
    SetText(ScreenKeys(screen).Require("level"),
            Language::Format(LanguageID::BattleChapterText, LevelOf(screen).LevelId));
}

void AddGoodsItemView(const UIBattleWinComponent& self, std::string_view icon, int count) {
    // Callers may pass whatever the config holds: a reward of zero or without an icon adds no
    // entry.
    if (count <= 0 || icon.empty()) {
        return;
    }
    GameObject& entry = *Engine::Instantiate(*self.goodsItemView, self.goodsListView);
    entry.Find("icon")->GetComponent<Engine::Image>()->sprite = Engine::Assets::Load<Engine::Sprite>(icon);
    SetText(entry.Find("num"), fmt::format("x{}", count));
    entry.SetActive(true);
}

void InitGoodsList(const UIBattleWinComponent& self, const cfg::level::Level& level) {
    // Both gold amounts share one entry: a CloseReward of 100 and a Gold of 50 show as x150.
    AddGoodsItemView(self, kGoldIcon, level.CloseReward + level.Gold);
    AddGoodsItemView(self, kDiamondIcon, level.Diamon);
    // An egg is listed once, as x1; without a config row for level.Egg there is no entry.
    if (const auto egg = EggConfigUtility::GetConfigs().GetOrDefault(level.Egg)) {
        AddGoodsItemView(self, egg->EggIcon, 1);
    }
}

/// The next button: the following level, on this scene.
void OnBackMainUI(const UIBattleWinComponent& self) {
    // Copied first because removing UIBattleWin destroys self. That removal stays last: its
    // DestroySystem refreshes the home, which should follow the reset and the end of the fight
    // screen, whose own DestroySystem restores the normal speed.
    const Ref<Scene> scene = self.DomainScene();
    BattleContextSystem::Reset(*scene->GetComponent<BattleContext>());
    PlayerComponentSystem::CheckUpdate(*PlayerComponentUtility::PlayerOf(self));
    UIHelper::Remove(scene, UIType::UIBattleing);
    UIHelper::Remove(scene, UIType::UIBattleWin);
}

void OnAD(const UIBattleWinComponent& self) {
    TipsHelper::CreateTips(self.DomainScene(), LanguageID::NoAD).Coroutine();
}

using UIBattleWinEvent = ScreenCreator<UIType::UIBattleWin, UIBattleWinComponent>;
using UIBattleLoseEvent = ScreenCreator<UIType::UIBattleLose, UIBattleLoseComponent>;
using UIBattleEventEnd = ScreenCreator<UIType::UIBattleEnd, UIBattleEndComponent>;

struct UIBattleWinComponentAwakeSystem final : AwakeSystem<UIBattleWinComponent> {
    void Awake(UIBattleWinComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.goodsListView = keys.Require("goodslist");
        self.goodsItemView = keys.Require("goods_item");
        Engine::OnClick(keys.Require("nextBtn"), self, OnBackMainUI);
        Engine::OnClick(keys.Require("3xBtn"), self, OnAD);
        ShowLevelName(self);
        InitGoodsList(self, *LevelOf(self).Config);
    }
};

struct UIBattleWinComponentDestorySystem final : DestroySystem<UIBattleWinComponent> {
    void Destroy(UIBattleWinComponent& self) override {
        const Ref<Scene> scene = self.DomainScene();
        // Also runs when the whole scene is being disposed; GetHomeUI then gives nothing and the
        // rest is skipped.
        if (const auto home = UIBattleHomeUtility::GetHomeUI(scene)) {
            // The battle home is laid out around its own view of the arena, as on the way back from the team-up.
            if (const auto camera = scene->GetComponent<CameraComponent>()) {
                CameraComponetSystem::ChangeState(*camera, CameraState::InitTeam);
            }
            UITopBarHelper::Show(scene);  // The fight screen hid it.
            UIBattleHomeUtility::ShowHomeUI(scene);
            UIBattleHomeComponentSystem::RefreshUI(*home);
        }
    }
};

struct UIBattleLoseComponentAwakeSystem final : AwakeSystem<UIBattleLoseComponent> {
    void Awake(UIBattleLoseComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        Engine::OnClick(keys.Require("nextBtn"), self, UIBattleHomeUtility::BackToMainUI);
        ShowLevelName(self);
        // The lose screen writes into the single entry under goodslist rather than cloning a
        // template, and shows the number even when it is zero.
        SetText(keys.Require("goodslist")->Find("goods_item/num"),
                BattleLevelComponentSystem::GetGoldNum(LevelOf(self)));
    }
};

struct UIBattleEndComponentAwakeSystem final : AwakeSystem<UIBattleEndComponent> {
    void Awake(UIBattleEndComponent& self) override {
        Engine::OnClick(ScreenKeys(self).Require("OkBtn"), self, UIBattleHomeUtility::BackToMainUI);
    }
};

struct BattleFinish_PopUI final : AEvent<Events::BattleFinish> {
    // By value, since Win and CurrentScene are read after the wait.
    DromTask<> Run(Events::BattleFinish event) {
        co_await TimerComponent::Instance->WaitAsync(kResultDelayMs);

        // The player may have left meanwhile.
        const auto battleing = UIBattleHomeUtility::GetBattleingUI(event.CurrentScene);
        // The game-over test also covers a fight screen that by now belongs to a new fight, which
        // must not get the old result.
        if (!battleing || !BattleContextSystem::ContextOf(*battleing).IsGameOver()) {
            co_return;
        }
        // Closes the settings panel and applies the player's speed before the result opens on the
        // higher layer.
        UIBattleingComponentSystem::OnSettingHide(*battleing);
        co_await UIHelper::Create(event.CurrentScene, event.Win ? UIType::UIBattleWin : UIType::UIBattleLose,
                                  UILayer::High);
    }
};

}  // namespace

void RegisterUIBattleResult(TypeList& types) {
    types.Add<UIBattleWinEvent, UIBattleWinComponentAwakeSystem, UIBattleWinComponentDestorySystem>();
    types.Add<UIBattleLoseEvent, UIBattleLoseComponentAwakeSystem>();
    types.Add<UIBattleEventEnd, UIBattleEndComponentAwakeSystem>();
    types.Add<BattleFinish_PopUI>();
}

}  // namespace Kivo
