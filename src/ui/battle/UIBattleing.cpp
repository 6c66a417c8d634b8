/*
 * Runs the screen of a fight: its counters, the speed button and the way into the settings. The
 * speed lives in the player's record; self.isFast is a copy that InitSpeed loads and passes on to
 * the engine's time scale and the button. BattleStart opens the screen, Update and BattleUnitDie
 * refresh the counters, and BattleFastSetting changes the speed through the same SetFast as the
 * button. Destroy puts the time scale back.
 */
#include "ui/battle/UIBattleing.h"

#include "game/battle/BattleContext.h"
#include "game/battle/BattleLevel.h"
#include "game/player/PlayerComponent.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/battle/UISetting.h"
#include "ui/common/UITopBar.h"

namespace Kivo {
namespace UIBattleingComponentSystem {
namespace {

using PlayerComponentUtility::PlayerOf;

constexpr int kNormalSpeed = 1;
constexpr int kFastSpeed = 2;

// The time scale belongs to the engine, so it outlasts this screen until something sets it again.
// Fast gives a scale of 2 and the label x2.
void SetSpeed(const UIBattleingComponent& self) {
    const int speed = self.isFast ? kFastSpeed : kNormalSpeed;
    Engine::Time::SetTimeScale(static_cast<float>(speed));
    SetText(self.fastBtn, fmt::format("x{}", speed));
}

void InitSpeed(UIBattleingComponent& self) {
    self.isFast = PlayerOf(self)->Player->isFast;
    SetSpeed(self);
}

void OnFast(UIBattleingComponent& self) {
    SetFast(self, !self.isFast);
}

void OnSettingPopup(const UIBattleingComponent& self) {
    // The settings panel is a component of the same parent, added in Awake; the pointer is not
    // tested.
    UISettingComponentSystem::ShowUI(*self.Parent()->GetComponent<UISettingComponent>());
}

}  // namespace

void SetFast(UIBattleingComponent& self, bool fast) {
    if (fast != self.isFast) {
        // The record is written first, because InitSpeed reads the flag back from it. The test
        // above drops an unchanged value, so repeated events have no effect.
        PlayerOf(self)->Player->isFast = fast;
        InitSpeed(self);
    }
}

void RefreshUI(const UIBattleingComponent& self) {
    const Combat::CombatContext& context = BattleContextSystem::ContextOf(self);
    // Once the fight is decided the last numbers stay on display.
    if (context.IsGameOver()) {
        return;
    }
    const BattleLevelComponent& level = *self.DomainScene()->GetComponent<BattleLevelComponent>();
    SetText(self.levelName, PlayerOf(self)->Player->MainLine.levelId);
    SetText(self.mineInfo->Find("chickenNum"), context.HeroCount());
    SetText(self.enemyInfo->Find("chickenNum"), context.MonsterCount());
    SetText(self.levelRewards->Find("num"), BattleLevelComponentSystem::GetGoldNum(level));
}

void OnSettingHide(UIBattleingComponent& self) {
    // BattleFinish_PopUI calls this too, before the result opens, so it may run while the panel is
    // closed.
    InitSpeed(self);
    UISettingComponentSystem::HideUI(*self.Parent()->GetComponent<UISettingComponent>());
}

}  // namespace UIBattleingComponentSystem

namespace {

using namespace UIBattleingComponentSystem;

using UIBattleingEvent = ScreenCreator<UIType::UIBattleing, UIBattleingComponent>;

struct UIBattleingComponetAwakeSystem final : AwakeSystem<UIBattleingComponent> {
    void Awake(UIBattleingComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.levelName = keys.Require("name");
        self.levelRewards = keys.Require("rewards");
        self.mineInfo = keys.Require("mine");
        self.enemyInfo = keys.Require("enemy");
        self.fastBtn = keys.Require("2xBtn");
        Engine::OnClick(keys.Require("settingBtn"), self, OnSettingPopup);
        Engine::OnClick(self.fastBtn, self, OnFast);

        // InitSpeed writes to fastBtn, so it comes after the lookups. The top bar hidden below is
        // shown again by the win screen's DestroySystem.
        InitSpeed(self);
        self.Parent()->AddComponent<UISettingComponent>();
        UITopBarHelper::Hide(self.DomainScene());
        RefreshUI(self);
    }
};

/// Summons, revivals and last skills change the counts too, and announce nothing.
struct UIBattleingComponentUpdateSystem final : UpdateSystem<UIBattleingComponent> {
    void Update(UIBattleingComponent& self) override { RefreshUI(self); }
};

struct UIBattleingComponentDestorySystem final : DestroySystem<UIBattleingComponent> {
    // Without this a fight at double speed would leave the rest of the game running at 2.
    void Destroy(UIBattleingComponent& /*self*/) override { Engine::Time::SetTimeScale(kNormalSpeed); }
};

struct BattleStart_CreateBattleingUI final : AEvent<Events::BattleStart> {
    DromTask<> Run(Events::BattleStart event) {
        co_await UIHelper::Create(event.DomainScene, UIType::UIBattleing, UILayer::Mid);
    }
};

struct BattleUnitDie_RefreshBattleingUI final : AEvent<Events::BattleUnitDie> {
    void Run(const Events::BattleUnitDie& event) {
        if (const auto screen = UIBattleHomeUtility::GetBattleingUI(event.CurrentScene)) {
            RefreshUI(*screen);
        }
    }
};

struct UIBattleingEventFastSetting final : AEvent<Events::BattleFastSetting> {
    void Run(const Events::BattleFastSetting& event) {
        // With no fight screen open the request is dropped, and this handler leaves the player's
        // record unchanged.
        if (const auto screen = UIBattleHomeUtility::GetBattleingUI(event.CurrentScene)) {
            SetFast(*screen, event.fast);
        }
    }
};

}  // namespace

void RegisterUIBattleing(TypeList& types) {
    types.Add<UIBattleingEvent, UIBattleingComponetAwakeSystem, UIBattleingComponentUpdateSystem,
              UIBattleingComponentDestorySystem>();
    types.Add<BattleStart_CreateBattleingUI, BattleUnitDie_RefreshBattleingUI, UIBattleingEventFastSetting>();
}

}  // namespace Kivo
