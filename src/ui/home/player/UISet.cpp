/*
 * Lets the player switch name plates on or off and set the volume. The awake system finds the
 * controls, and `SetUI` loads the current values into them before it attaches the handlers.
 * Changes go straight to the player's settings or the sound component. The volume is also kept in
 * the screen, from where it is written to the preferences on destruction.
 */
#include "ui/home/player/UISet.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "framework/screen/UIHelper.h"
#include "game/player/PlayerComponent.h"
#include "shell/SoundComponent.h"
#include "ui/common/UITopBar.h"
#include "view/widgets/NamePlate.h"

namespace Kivo {
namespace {

SoundComponent& Sound() {
    return *Game::Scene()->GetComponent<SoundComponent>();
}

bool ShowsNames(const PlayerComponent& player) {
    // A setting that was never stored counts as off.
    return PlayerComponentSystem::GetSetting(player, SettingIDs::ShowHeroName).value_or(0) != 0;
}

void OnShowName(UISetComponent& self, bool show) {
    PlayerComponent& player = *PlayerComponentUtility::PlayerOf(self);
    // Writes and publishes only on a real change, so a repeated value from the toggle causes no
    // event.
    if (show != ShowsNames(player)) {
        PlayerComponentSystem::SetSetting(player, SettingIDs::ShowHeroName, show ? 1 : 0);
        Game::EventSystem().Publish(Events::ShowHeroName{self.DomainScene(), show});
    }
}

void OnMusicVolume(UISetComponent& self, float value) {
    // A finger that stays down goes on dragging the slider of a screen that another finger has closed.
    if (!self.IsDisposed()) {
        SoundComponentSystem::SetSoundVolume(Sound(), value);
        // Reads the volume back from the component, so that what gets saved is the value it holds
        // and not the raw one from the slider.
        self.volume = Sound().soundVolume;
    }
}

void OnReturn(UISetComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UISet);
}

void Save(const UISetComponent& self) {
    Engine::Prefs::SetFloat(SoundKey::SoundVolume, self.volume);
}

void SetUI(UISetComponent& self) {
    self.volume = Sound().soundVolume;
    // The controls get their values before the handlers are added below, so filling them in
    // doesn't count as a change by the player.
    self.showName->SetOn(ShowsNames(*PlayerComponentUtility::PlayerOf(self)));
    self.musicVolume->SetValue(self.volume);

    Engine::OnClick(self.closeButton, self, OnReturn);
    self.showName->onValueChanged.Add([weak = Weak(self)](bool show) { OnShowName(*weak, show); });
    self.musicVolume->onValueChanged.Add([weak = Weak(self)](float value) { OnMusicVolume(*weak, value); });
}

using UISetEvent = ScreenCreator<UIType::UISet>;

struct UISetComponentAwakeSystem final : AwakeSystem<UISetComponent> {
    void Awake(UISetComponent& self) override {
        const Engine::ReferenceCollector& keys = ScreenKeys(self);
        self.closeButton = keys.Require("closeBtn");
        // The key says "autoSave", but this toggle is the one for the name plates.
        self.showName = keys.Require<Engine::Toggle>("autoSave");
        self.musicVolume = keys.Require("music")->Find("progressbg")->GetComponent<Engine::Slider>();
        self.soundVolume = keys.Require("system")->Find("progressbg")->GetComponent<Engine::Slider>();
        SetUI(self);
    }
};

struct UISetComponentDestroySystem final : DestroySystem<UISetComponent> {
    // Saves once as the screen goes, instead of at each step of a drag. An untouched volume is
    // written back as it was read.
    void Destroy(UISetComponent& self) override { Save(self); }
};

struct SettingsClick_CreateSetUI final : AEvent<Events::SettingsClick> {
    DromTask<> Run(Events::SettingsClick event) { return UISetHelper::Create(event.Scene); }
};

}  // namespace

DromTask<> UISetHelper::Create(Ref<Scene> domainScene) {
    co_await UIHelper::Create<UISetComponent>(domainScene, UIType::UISet, UILayer::High);
}

void RegisterUISet(TypeList& types) {
    types.Add<UISetEvent, UISetComponentAwakeSystem, UISetComponentDestroySystem, SettingsClick_CreateSetUI>();
}

}  // namespace Kivo
