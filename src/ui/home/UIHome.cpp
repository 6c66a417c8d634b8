/*
 * Sets up the farm's buttons and keeps them in step with the player's level. The awake system
 * finds the buttons by key, SetUI binds their clicks and fills in the current values, and
 * InitChilds puts the gesture layer and the breeding components on the same screen. One frame
 * later SetUI announces the screen with UIHomeCreate, which the tutorial listens for. After that,
 * each level-up runs RefreshUIHome again.
 */
#include "ui/home/UIHome.h"

#include "config/Lookups.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/player/PlayerEvents.h"
#include "ui/chicken/house/UIClone.h"
#include "ui/chicken/incubator/UIIncubator.h"
#include "ui/chicken/research/UIResearchCenter.h"
#include "ui/home/UIHomeGesture.h"
#include "ui/home/UIHomeUtility.h"
#include "ui/home/player/UIGM.h"
#include "ui/home/player/UITask.h"

namespace Kivo {
namespace UIHomeComponentSystem {
namespace {

// Publishes the same event as the tutorial's finger, so both ways into a battle are handled alike.
void OnEnterBattleButton(UIHomeComponent& self) {
    Game::EventSystem().Publish(EventType::EnterPVPStart{self.DomainScene()});
}

void OnGMButton(UIHomeComponent& self) {
    UIGMHelper::CreateGM(self.DomainScene()).Coroutine();
}

void OnIncubatorButton(UIHomeComponent& self) {
    UIIncubatorHelper::CreateIncubator(self.DomainScene()).Coroutine();
}

void OnCloneButton(UIHomeComponent& self) {
    UICloneHelper::CreateClone(self.DomainScene()).Coroutine();
}

void OnResearchButton(UIHomeComponent& self) {
    UIResearchCenterHelper::CreateResearchCenter(self.DomainScene()).Coroutine();
}

void OnTask(UIHomeComponent& self) {
    UITaskHelper::Create(self.DomainScene()).Coroutine();
}

DromTask<> SetUI(UIHomeComponent& self) {
    Engine::OnClick(self.EnterBattleButton, self, OnEnterBattleButton);
    Engine::OnClick(self.GMButton, self, OnGMButton);
    Engine::OnClick(self.IncubatorButton, self, OnIncubatorButton);
    Engine::OnClick(self.CloneButton, self, OnCloneButton);
    Engine::OnClick(self.partUpButton, self, OnResearchButton);
    Engine::OnClick(self.manualButton, self, OnTask);
    RefreshUIHome(self);

    // Awake calls InitChilds after SetUI, so the sibling components may not exist yet at this
    // point. Waiting a frame lets Awake finish before UIHomeCreate goes out; listeners can then
    // find the whole screen. The screen may also close during that frame, hence the check.
    co_await TimerComponent::Instance->WaitFrameAsync();
    if (!self.IsDisposed()) {
        Game::EventSystem().Publish(Events::UIHomeCreate{self.DomainScene()});
    }
}

void InitChilds(const UIHomeComponent& self) {
    // The components go on the screen, not on this component, so they are its siblings and can
    // look up their objects through the screen's keys.
    Entity& screen = *self.Parent();
    screen.AddComponent<UIHomeGestureComponent>();
    screen.AddComponent<UIHomeFullMatchComponent>();
    screen.AddComponent<UIHomeHalfMatchComponent>();
    screen.AddComponent<UIHomePairMatchComponent>();
    screen.AddComponent<UIHomeQuickIncubationComponent>();
    screen.AddComponent<UIHomeHatchComponent>();
}

}  // namespace

// Works from the player's present record and keeps nothing, so it can be called again at will. The
// battle button appears at the opening level itself: if that were 5, level 4 would hide it and
// level 5 show it.
void RefreshUIHome(const UIHomeComponent& self) {
    const Infos::Player& player = *PlayerComponentUtility::PlayerOf(self)->Player;
    self.GMButton->SetActive(GlobalConfigUtility::Setup().GM);
    SetText(self.EnterBattleButton->FindDescendant("num"), player.MainLine.levelId);
    self.EnterBattleButton->SetActive(player.Level >= GlobalConfigUtility::Setup().OpenBattleLevel);
}

}  // namespace UIHomeComponentSystem

namespace {

using UIHomeEvent = ScreenCreator<UIType::UIHome, UIHomeComponent>;

struct UIHomeComponentAwakeSystem final : AwakeSystem<UIHomeComponent> {
    void Awake(UIHomeComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.IncubatorButton = keys.Require("house");
        self.CloneButton = keys.Require("clone");
        self.ResearchButton = keys.Require("researchBtn");
        self.GMButton = keys.Require("GM");
        self.EnterBattleButton = keys.Require("battleBtn");
        self.partUpButton = keys.Require("upBtn");
        self.manualButton = keys.Require("manual");

        UIHomeComponentSystem::SetUI(self).Coroutine();
        UIHomeComponentSystem::InitChilds(self);
    }
};

struct UpdateLevel_RefreshHomeUI final : AEvent<EventType::LevelUpgrade> {
    void Run(const EventType::LevelUpgrade& event) {
        // Without a home screen in that scene there is nothing to do, since SetUI reads the level
        // afresh when one opens.
        if (const Ref<UIHomeComponent> home = UIHomeUtility::GetHomeUI(event.CurrentScene)) {
            UIHomeComponentSystem::RefreshUIHome(*home);
        }
    }
};

}  // namespace

void RegisterUIHome(TypeList& types) {
    types.Add<UIHomeEvent, UIHomeComponentAwakeSystem, UpdateLevel_RefreshHomeUI>();
}

}  // namespace Kivo
