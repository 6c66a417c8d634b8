#include "ui/common/UITopBar.h"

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

namespace Kivo {
namespace {

using PlayerComponentSystem::GetGoods;
using PlayerComponentUtility::PlayerOf;

constexpr int64_t kFirstCommitMs = 1000;

UITopBar FindWidgets(const Engine::ReferenceCollector& screen) {
    const Engine::ReferenceCollector& level = KeysOf(*screen.Require("LV"));
    const Engine::ReferenceCollector& resources = KeysOf(*screen.Require("resources"));
    return {
        .LevelProgress = level.Require<Engine::Image>("progress"),
        .LevelNum = level.Require("num"),
        .ExpIcon = level.Require("lvbg"),
        .HeroNum = resources.Require("headnum"),
        .GoldNum = resources.Require("gold"),
        .GoldIcon = resources.Require("goldicon"),
        .DiamondNum = resources.Require("diamond"),
        .DiamondIcon = resources.Require("diamondicon"),
        .SetButton = KeysOf(*screen.Require("setBtn")).Require("seticon"),
    };
}

void OnSet(UITopBarComponent& self) {
    Game::EventSystem().Publish(Events::SettingsClick{self.DomainScene()});
}

/// What changed before the bar stood is committed now, so that its gains have somewhere to fly to.
DromTask<> SetUI(UITopBarComponent& self) {
    co_await TimerComponent::Instance->WaitAsync(kFirstCommitMs);
    if (!self.IsDisposed()) {
        PlayerComponentSystem::CheckUpdate(*PlayerOf(self));
    }
}

void Refresh(const Ref<Scene>& scene) {
    if (const Ref<UITopBarComponent> bar = UITopBarHelper::Get(scene)) {
        UITopBarComponentSystem::SetTopBar(*bar);
    }
}

Handle<Engine::RectTransform> RectOf(const Ref<Scene>& scene, Handle<GameObject> UITopBar::* widget) {
    const Ref<UITopBarComponent> bar = UITopBarHelper::Get(scene);
    return bar ? (bar->topBar.*widget)->GetComponent<Engine::RectTransform>() : nullptr;
}

using UITopBarEvent = ScreenCreator<UIType::UITopBar>;

struct UITopBarComponentAwakeSystem final : AwakeSystem<UITopBarComponent> {
    void Awake(UITopBarComponent& self) override {
        self.topBar = FindWidgets(ScreenKeys(self));
        Engine::OnClick(self.topBar.SetButton, self, OnSet);
        UITopBarComponentSystem::SetTopBar(self);
        SetUI(self).Coroutine();
    }
};

struct ResouceUpdate_RefreshTopBarUI final : AEvent<EventType::ResouceUpdate> {
    void Run(const EventType::ResouceUpdate& event) {
        Refresh(event.CurrentScene);
        if (const Ref<UITopBarComponent> bar = UITopBarHelper::Get(event.CurrentScene); bar && event.Num > 0) {
            UITopBarComponentSystem::PlayEffect(*bar, event.Id, event.Num).Coroutine();
        }
    }
};

struct UpdateLevel_RefreshTopBarUI final : AEvent<EventType::LevelUpgrade> {
    void Run(const EventType::LevelUpgrade& event) { Refresh(event.CurrentScene); }
};

struct HeroEnterHouse_RefreshTopBarUI final : AEvent<Events::HeroEnterHouse> {
    void Run(const Events::HeroEnterHouse& event) { Refresh(event.Scene); }
};

struct HeroLeaveHouse_RefreshTopBarUI final : AEvent<Events::HeroLeaveHouse> {
    void Run(const Events::HeroLeaveHouse& event) { Refresh(event.Scene); }
};

}  // namespace

void UITopBarComponentSystem::SetTopBar(const UITopBarComponent& self) {
    const bool inBattle = self.DomainScene()->Name == SceneName::Battle;
    if (!inBattle && self.DomainScene()->Name != SceneName::Home) {
        return;
    }
    const Ref<PlayerComponent> player = PlayerOf(self);
    const Infos::Player& record = *player->Player;
    const auto rank = PlayerLevelConfigUtility::GetExpectConfig(record.Level);
    const UITopBar& bar = self.topBar;

    const int64_t count = inBattle ? std::ssize(record.Team.heros) : PlayerComponentSystem::GetFreeHeroCount(*player);
    SetText(bar.HeroNum, fmt::format("{}/{}", count, inBattle ? rank->ChickenBattle : rank->ChickenMain));

    const bool isFull = record.Level == PlayerLevelConfigUtility::GetMaxLevel() || rank->Exp <= 0;
    bar.LevelProgress->SetFillAmount(isFull ? 1 : static_cast<float>(record.Exp) / static_cast<float>(rank->Exp));

    UITextHelper::SetShortNumberText(bar.LevelNum, record.Level);
    UITextHelper::SetShortNumberText(bar.GoldNum, GetGoods(*player, ResouceIDs::GOLD));
    UITextHelper::SetShortNumberText(bar.DiamondNum, GetGoods(*player, ResouceIDs::YUANBAO));
}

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
    const Ref<Scene> scene = self.DomainScene();
    const Ref<PlayerComponent> player = PlayerOf(self);
    const UITopBar& bar = self.topBar;

    if (id == ResouceIDs::YUANBAO) {
        co_await PlayDiamondEffect(scene, bar.DiamondIcon->Position(), bar.DiamondNum->GetComponent<Engine::Text>(),
                                   GetGoods(*player, id) - num, num);
    } else if (id == ResouceIDs::GOLD) {
        co_await PlayGoldEffect(scene, bar.GoldIcon->Position(), bar.GoldNum->GetComponent<Engine::Text>(),
                                GetGoods(*player, id) - num, num);
    } else if (id == ResouceIDs::EXP) {
        co_await PlayExpEffect(scene, bar.ExpIcon->Position(), PlayerComponentSystem::GetTotalExp(*player) - num, num);
    }

    // The count-up ends on the balance of when it began, and the player may have spent since.
    Refresh(scene);
    Game::EventSystem().Publish(Events::TopBarEffectCompleted{scene});
}

DromTask<Ref<UITopBarComponent>> UITopBarHelper::Create(Ref<Scene> domainScene) {
    const Ref<UI> ui = co_await UIHelper::Create(domainScene, UIType::UITopBar, UILayer::High);
    co_return ui->AddComponent<UITopBarComponent>();
}

Ref<UITopBarComponent> UITopBarHelper::Get(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UITopBarComponent>(domainScene, UIType::UITopBar);
}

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
    return bar ? bar->topBar.LevelProgress->Owner().GetComponent<Engine::RectTransform>() : nullptr;
}

Handle<Engine::RectTransform> UITopBarHelper::GetGoldRect(const Ref<Scene>& domainScene) {
    return RectOf(domainScene, &UITopBar::GoldNum);
}

Handle<Engine::RectTransform> UITopBarHelper::GetDiamondRect(const Ref<Scene>& domainScene) {
    return RectOf(domainScene, &UITopBar::DiamondNum);
}

void RegisterUITopBar(TypeList& types) {
    types.Add<UITopBarEvent, UITopBarComponentAwakeSystem, ResouceUpdate_RefreshTopBarUI, UpdateLevel_RefreshTopBarUI,
              HeroEnterHouse_RefreshTopBarUI, HeroLeaveHouse_RefreshTopBarUI>();
}

}  // namespace Kivo
