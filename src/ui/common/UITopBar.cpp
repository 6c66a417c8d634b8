/*
 * Keeps the bar with level, head count, gold and diamonds in step with the player. Refreshes go
 * through SetTopBar, which chooses the farm's or the battle's count by the name of the scene and
 * ends in ShowValues. The event handlers look the bar up by scene and do nothing to it where there
 * is none. A gain of goods also starts PlayEffect, which animates the gain, refreshes again and
 * then announces its end. Show and Hide share one counter, so several callers can ask for the bar
 * at once.
 */
#include "ui/common/UITopBar.h"

#include "config/Language.h"
#include "config/Lookups.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/Goods.h"
#include "game/player/PlayerEvents.h"
#include "game/player/Progress.h"
#include "game/world/WorldEvents.h"
#include "shell/SceneChange.h"
#include "view/cells/UITextHelper.h"
#include "view/popups/RewardEffects.h"
#include "view/popups/Tips.h"

namespace Kivo {
namespace {

using PlayerComponentSystem::GetGoods;
using PlayerComponentUtility::PlayerOf;

constexpr int64_t kFirstCommitMs = 1000;

// Apart from the three top keys, the widgets lie in nested collectors, so each is looked up under
// "LV", "resources" or "setBtn".
UITopBar FindWidgets(const Engine::ReferenceCollector& screen) {
    const Engine::ReferenceCollector& level = KeysOf(*screen.Require("LV"));
    const Engine::ReferenceCollector& resources = KeysOf(*screen.Require("resources"));
    return {
        .LevelProgress = level.Require<Engine::Image>("progress"),
        .LevelNum = level.Require("num"),
        .LevelButton = level.Require("Btn"),
        .ExpIcon = level.Require("lvbg"),
        .HeroNum = resources.Require("headnum"),
        .YardIcon = resources.Require("yardicon"),
        .TeamIcon = resources.Require("teamicon"),
        .GoldNum = resources.Require("gold"),
        .GoldIcon = resources.Require("goldicon"),
        .DiamondNum = resources.Require("diamond"),
        .DiamondIcon = resources.Require("diamondicon"),
        .SetButton = KeysOf(*screen.Require("setBtn")).Require("seticon"),
    };
}

/// The yard and the team are counted against limits of their own, and each has its icon.
void ShowValues(const UITopBar& bar, int cfg::rank::Rank::* limit, int level, int exp, int heroNum, int goldNum,
                int diamondNum) {
    const cfg::rank::Rank& rank = *PlayerLevelConfigUtility::GetExpectConfig(level);
    // The caller picks the limit as a member of the rank row: 3 heads against a limit of 8 read
    // "3/8". The same member pointer then tells which icon to show.
    SetText(bar.HeroNum, fmt::format("{}/{}", heroNum, rank.*limit));
    const bool team = limit == &cfg::rank::Rank::ChickenBattle;
    bar.YardIcon->SetActive(!team);
    bar.TeamIcon->SetActive(team);

    // The highest level, or one that asks for no experience, shows a full bar, which also avoids
    // dividing by zero. Otherwise 30 of 120 fills a quarter.
    const bool isFull = level == PlayerLevelConfigUtility::GetMaxLevel() || rank.Exp <= 0;
    bar.LevelProgress->SetFillAmount(isFull ? 1 : static_cast<float>(exp) / static_cast<float>(rank.Exp));
    UITextHelper::SetShortNumberText(bar.LevelNum, level);
    UITextHelper::SetShortNumberText(bar.GoldNum, goldNum);
    UITextHelper::SetShortNumberText(bar.DiamondNum, diamondNum);
}

void OnSet(UITopBarComponent& self) {
    Game::EventSystem().Publish(Events::SettingsClick{self.DomainScene()});
}

/// What changed before the bar stood is committed now, so that its gains have somewhere to fly to.
DromTask<> SetUI(UITopBarComponent& self) {
    co_await TimerComponent::Instance->WaitAsync(kFirstCommitMs);
    // The bar may have been removed during the wait, so this is checked before the player is
    // reached through it.
    if (!self.IsDisposed()) {
        PlayerComponentSystem::CheckUpdate(*PlayerOf(self));
    }
}

void Refresh(const Ref<Scene>& scene) {
    if (const Ref<UITopBarComponent> bar = UITopBarHelper::Get(scene)) {
        UITopBarComponentSystem::SetTopBar(*bar);
    }
}

// Takes the widget as a member pointer, so one lookup serves several getters. The result is null
// when the scene has no bar.
Handle<Engine::RectTransform> RectOf(const Ref<Scene>& scene, Handle<GameObject> UITopBar::* widget) {
    const Ref<UITopBarComponent> bar = UITopBarHelper::Get(scene);
    return bar ? (bar->topBar.*widget)->GetComponent<Engine::RectTransform>() : nullptr;
}

using UITopBarEvent = ScreenCreator<UIType::UITopBar>;

struct UITopBarComponentAwakeSystem final : AwakeSystem<UITopBarComponent> {
    void Awake(UITopBarComponent& self) override {
        self.topBar = FindWidgets(ScreenKeys(self));
        Engine::OnClick(self.topBar.SetButton, self, OnSet);
        // Needs the widgets found above, and gives the bar its numbers before the delayed commit.
        UITopBarComponentSystem::SetTopBar(self);
        // Not awaited, so Awake returns at once while the first commit is still waiting.
        SetUI(self).Coroutine();
    }
};

struct ResouceUpdate_RefreshTopBarUI final : AEvent<EventType::ResouceUpdate> {
    void Run(const EventType::ResouceUpdate& event) {
        Refresh(event.CurrentScene);
        // Only a gain is animated; a loss, with Num below zero, has been dealt with by the refresh
        // above.
        if (const Ref<UITopBarComponent> bar = UITopBarHelper::Get(event.CurrentScene); bar && event.Num > 0) {
            UITopBarComponentSystem::PlayEffect(*bar, event.Id, event.Num).Coroutine();
        }
    }
};

// A new level changes the limit on heads and the experience needed, so the whole bar is written
// again.
struct UpdateLevel_RefreshTopBarUI final : AEvent<EventType::LevelUpgrade> {
    void Run(const EventType::LevelUpgrade& event) { Refresh(event.CurrentScene); }
};

struct HeroEnterHouse_RefreshTopBarUI final : AEvent<Events::HeroEnterHouse> {
    void Run(const Events::HeroEnterHouse& event) { Refresh(event.Scene); }
};

struct HeroLeaveHouse_RefreshTopBarUI final : AEvent<Events::HeroLeaveHouse> {
    void Run(const Events::HeroLeaveHouse& event) { Refresh(event.Scene); }
};

/// On the zone scene, so that it shows in a fight too and no tip of the farm's keeps it out.
struct SavesFailing_ShowTips final : AEvent<EventType::SavesFailing> {
    DromTask<> Run(EventType::SavesFailing event) {
        return TipsHelper::CreateTips(event.ZoneScene, LanguageID::SavesFailing);
    }
};

}  // namespace

void UITopBar::SetValue(const Scene& domainScene) const {
    const PlayerComponent& player = *PlayerOf(domainScene);
    SetValue(player.Player->Level, player.Player->Exp, PlayerComponentSystem::GetFreeHeroCount(player),
             GetGoods(player, ResouceIDs::GOLD), GetGoods(player, ResouceIDs::YUANBAO));
}

void UITopBar::SetValue(int level, int exp, int heroNum, int goldNum, int diamondNum) const {
    ShowValues(*this, &cfg::rank::Rank::ChickenMain, level, exp, heroNum, goldNum, diamondNum);
}

// Counts the chickens in the team against ChickenBattle, where SetValue counts the free ones
// against ChickenMain.
void UITopBar::SetBattleValue(const Scene& domainScene) const {
    const PlayerComponent& player = *PlayerOf(domainScene);
    SetBattleValue(player.Player->Level, player.Player->Exp, static_cast<int>(player.Player->Team.heros.size()),
                   GetGoods(player, ResouceIDs::GOLD), GetGoods(player, ResouceIDs::YUANBAO));
}

void UITopBar::SetBattleValue(int level, int exp, int heroNum, int goldNum, int diamondNum) const {
    ShowValues(*this, &cfg::rank::Rank::ChickenBattle, level, exp, heroNum, goldNum, diamondNum);
}

// In a scene of another name the bar keeps what it last showed.
void UITopBarComponentSystem::SetTopBar(const UITopBarComponent& self) {
    const Scene& scene = *self.DomainScene();
    if (scene.Name == SceneName::Home) {
        self.topBar.SetValue(scene);
    } else if (scene.Name == SceneName::Battle) {
        self.topBar.SetBattleValue(scene);
    }
}

// Callers are counted: from 0, two calls give 2, the first DerefShow leaves 1 and the bar visible,
// and the second reaches 0 and hides it. The count may also fall below zero: a DerefShow at 0
// gives -1, and the next AddrefShow then only returns it to 0 without showing the bar. Each call
// therefore needs its counterpart.
void UITopBarComponentSystem::AddrefShow(UITopBarComponent& self) {
    if (++self.showRef >= 1) {
        self.GetParent<UI>()->Show();
    }
}

void UITopBarComponentSystem::DerefShow(UITopBarComponent& self) {
    if (--self.showRef <= 0) {
        self.GetParent<UI>()->Hide();
    }
}

DromTask<> UITopBarComponentSystem::PlayEffect(UITopBarComponent& self, int id, int num) {
    using namespace UIRewardsEffectPopTipsHelper;
    // Scene and player are taken before the waits, so that nothing after them has to go through
    // the bar, which may be gone by then.
    const Ref<Scene> scene = self.DomainScene();
    const Ref<PlayerComponent> player = PlayerOf(self);

    // The balance already contains the gain, so the count-up starts at the balance less num: with
    // 150 after a gain of 50, it runs from 100. Experience is counted the same way, from the total
    // over all levels.
    if (id == ResouceIDs::YUANBAO) {
        Log::Debug("yuanbao effect ......");
        co_await PlayDiamondEffect(scene, GetDiamondIcon(self)->Position(), GetDiamondNum(self),
                                   GetGoods(*player, id) - num, num);
    } else if (id == ResouceIDs::GOLD) {
        Log::Debug("gold effect ......");
        co_await PlayGoldEffect(scene, GetGoldIcon(self)->Position(), GetGoldNum(self), GetGoods(*player, id) - num,
                                num);
    } else if (id == ResouceIDs::EXP) {
        Log::Debug("exp effect ......");
        co_await PlayExpEffect(scene, GetExpIcon(self)->Position(), PlayerComponentSystem::GetTotalExp(*player) - num,
                               num);
    }

    // The count-up ends on the balance of when it began, and the player may have spent since.
    Refresh(scene);
    // Also published for an id that has no effect of its own, which comes here without waiting.
    Game::EventSystem().Publish(Events::TopBarEffectCompleted{scene});
}

Handle<GameObject> UITopBarComponentSystem::GetExpIcon(const UITopBarComponent& self) {
    return self.topBar.ExpIcon;
}

Handle<GameObject> UITopBarComponentSystem::GetGoldIcon(const UITopBarComponent& self) {
    return self.topBar.GoldIcon;
}

Handle<GameObject> UITopBarComponentSystem::GetDiamondIcon(const UITopBarComponent& self) {
    return self.topBar.DiamondIcon;
}

Handle<Engine::Text> UITopBarComponentSystem::GetGoldNum(const UITopBarComponent& self) {
    return self.topBar.GoldNum->GetComponent<Engine::Text>();
}

Handle<Engine::Text> UITopBarComponentSystem::GetDiamondNum(const UITopBarComponent& self) {
    return self.topBar.DiamondNum->GetComponent<Engine::Text>();
}

// The component is added once the UI stands, because its Awake looks up its widgets there at once.
DromTask<Ref<UITopBarComponent>> UITopBarHelper::Create(Ref<Scene> domainScene) {
    const Ref<UI> ui = co_await UIHelper::Create(domainScene, UIType::UITopBar, UILayer::High);
    co_return ui->AddComponent<UITopBarComponent>();
}

Ref<UITopBarComponent> UITopBarHelper::Get(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UITopBarComponent>(domainScene, UIType::UITopBar);
}

// Without a bar the call is not counted, so a Show made before Create has no effect later.
void UITopBarHelper::Show(const Ref<Scene>& domainScene) {
    if (const Ref<UITopBarComponent> bar = Get(domainScene)) {
        UITopBarComponentSystem::AddrefShow(*bar);
    }
}

void UITopBarHelper::Hide(const Ref<Scene>& domainScene) {
    if (const Ref<UITopBarComponent> bar = Get(domainScene)) {
        UITopBarComponentSystem::DerefShow(*bar);
    }
}

Handle<Engine::RectTransform> UITopBarHelper::GetExpRect(const Ref<Scene>& domainScene) {
    const Ref<UITopBarComponent> bar = Get(domainScene);
    // LevelProgress is a handle to an Image and not to a GameObject, so the rectangle is reached
    // through its owner and RectOf does not fit.
    return bar ? bar->topBar.LevelProgress->Owner().GetComponent<Engine::RectTransform>() : nullptr;
}

Handle<Engine::RectTransform> UITopBarHelper::GetGoldRect(const Ref<Scene>& domainScene) {
    return RectOf(domainScene, &UITopBar::GoldNum);
}

Handle<Engine::RectTransform> UITopBarHelper::GetDiamondRect(const Ref<Scene>& domainScene) {
    return RectOf(domainScene, &UITopBar::DiamondNum);
}

// The event handlers are listed beside the screen's own types, so a new handler for the bar has to
// be added here as well.
void RegisterUITopBar(TypeList& types) {
    types.Add<UITopBarEvent, UITopBarComponentAwakeSystem, ResouceUpdate_RefreshTopBarUI, UpdateLevel_RefreshTopBarUI,
              HeroEnterHouse_RefreshTopBarUI, HeroLeaveHouse_RefreshTopBarUI, SavesFailing_ShowTips>();
}

}  // namespace Kivo
