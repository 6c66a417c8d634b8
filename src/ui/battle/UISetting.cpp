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

void UISettingComponentSystem::OnOneSpeedBattle(const UISettingComponent& self) {
    self.OneSpeedBtn->SetOnWithoutNotify(true);
    self.TwoSpeedBtn->SetOnWithoutNotify(false);
}

void UISettingComponentSystem::OnTwoSpeedBattle(const UISettingComponent& self) {
    self.OneSpeedBtn->SetOnWithoutNotify(false);
    self.TwoSpeedBtn->SetOnWithoutNotify(true);
}

void UISettingComponentSystem::ShowUI(UISettingComponent& self) {
    if (self.UI->IsActiveSelf()) {
        return;
    }
    self.oldTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);

    if (self.oldTimeScale == 1) {
        OnOneSpeedBattle(self);
    } else {
        OnTwoSpeedBattle(self);
    }
    self.UI->SetActive(true);
}

void UISettingComponentSystem::HideUI(const UISettingComponent& self) {
    if (!self.UI->IsActiveSelf()) {
        return;
    }
    Engine::Time::SetTimeScale(self.oldTimeScale);
    Game::EventSystem().Publish(Events::BattleFastSetting{self.DomainScene(), self.TwoSpeedBtn->IsOn()});
    self.UI->SetActive(false);
}

void UISettingComponentSystem::OnClose(const UISettingComponent& self) {
    HideUI(self);
}

void RegisterUISetting(TypeList& types) {
    types.Add<UISettingComponentAwakeSystem>();
}

}  // namespace Kivo
