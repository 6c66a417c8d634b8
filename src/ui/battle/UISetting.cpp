/*
 * Stops game time while a popup is open and passes on the speed picked in it. ShowUI saves the
 * running time scale, sets it to 0 and sets the toggles from the saved value. OnClose puts that
 * scale back and then publishes the state of the second toggle. The value in oldTimeScale is what
 * links opening and closing.
 */
#include "ui/battle/UISetting.h"

#include "ui/battle/UIBattleHomeUtility.h"

namespace Kivo {
namespace {

struct UISettingComponentAwakeSystem final : AwakeSystem<UISettingComponent> {
    void Awake(UISettingComponent& self) override {
        self.UI = ScreenKeys(self).Require("settingPopup");
        const Engine::ReferenceCollector& keys = KeysOf(*self.UI);
        self.OneSpeedBtn = keys.Require<Engine::Toggle>("1x");
        self.TwoSpeedBtn = keys.Require<Engine::Toggle>("2x");
        Engine::OnClick(keys.Require("quitBtn"), self, UIBattleHomeUtility::BackToMainUI);
        Engine::OnClick(keys.Require("closeBtn"), self, UISettingComponentSystem::OnClose);
        Engine::OnClick(keys.Require("cancelBtn"), self, UISettingComponentSystem::OnClose);
    }
};

}  // namespace

namespace UISettingComponentSystem {
namespace {

void Pause(UISettingComponent& self) {
    // Read before the scale becomes 0; the other way round, closing would restore 0 and the fight
    // would stay frozen.
    self.oldTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
}

/// The toggles show the speed that the fight had.
void Init(const UISettingComponent& self) {
    // Any scale other than 1 counts as the fast one: 1 selects the first toggle, 1.5 or 2 the
    // second.
    if (self.oldTimeScale == 1) {
        OnOneSpeedBattle(self);
    } else {
        OnTwoSpeedBattle(self);
    }
}

void Continue(const UISettingComponent& self) {
    if (Engine::Time::TimeScale() != self.oldTimeScale) {
        Engine::Time::SetTimeScale(self.oldTimeScale);
    }
}

void Show(const UISettingComponent& self) {
    self.UI->SetActive(true);
}

/// Hands the chosen speed to the fight screen.
void Hide(const UISettingComponent& self) {
    Game::EventSystem().Publish(Events::BattleFastSetting{self.DomainScene(), self.TwoSpeedBtn->IsOn()});
    self.UI->SetActive(false);
}

}  // namespace

void OnOneSpeedBattle(const UISettingComponent& self) {
    self.OneSpeedBtn->SetOnWithoutNotify(true);
    self.TwoSpeedBtn->SetOnWithoutNotify(false);
}

void OnTwoSpeedBattle(const UISettingComponent& self) {
    self.OneSpeedBtn->SetOnWithoutNotify(false);
    self.TwoSpeedBtn->SetOnWithoutNotify(true);
}

void ShowUI(UISettingComponent& self) {
    // A second call while the popup is open would save the scale 0 and lose the fight's own.
    if (!self.UI->IsActiveSelf()) {
        Pause(self);
        Init(self);
        Show(self);
    }
}

void HideUI(const UISettingComponent& self) {
    if (self.UI->IsActiveSelf()) {
        OnClose(self);
    }
}

void OnClose(const UISettingComponent& self) {
    // The old scale returns first, so that it cannot overwrite a speed set by a handler of
    // BattleFastSetting.
    Continue(self);
    Hide(self);
}

}  // namespace UISettingComponentSystem

void RegisterUISetting(TypeList& types) {
    types.Add<UISettingComponentAwakeSystem>();
}

}  // namespace Kivo
