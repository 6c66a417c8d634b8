#pragma once

#include "engine/ui/Widgets.h"
#include "framework/Game.h"

namespace Kivo {

namespace Events {

/// The pause popup has closed with this speed chosen.
struct BattleFastSetting {
    Ref<Scene> CurrentScene;
    bool fast = false;
};

}  // namespace Events

/// The fight screen's pause popup. Game time stands still while it is open.
struct UISettingComponent final : Entity, IAwake<> {
    Handle<GameObject> UI;
    Handle<Engine::Toggle> OneSpeedBtn;
    Handle<Engine::Toggle> TwoSpeedBtn;
    float oldTimeScale = 1;
};

namespace UISettingComponentSystem {

/// These only set the toggles; the speed follows when the popup closes.
void OnOneSpeedBattle(const UISettingComponent& self);
void OnTwoSpeedBattle(const UISettingComponent& self);

/// Both do nothing when it is that way already.
void ShowUI(UISettingComponent& self);
void HideUI(const UISettingComponent& self);

/// Its close and cancel buttons: the fight goes on at the speed chosen.
void OnClose(const UISettingComponent& self);

}  // namespace UISettingComponentSystem

void RegisterUISetting(TypeList& types);

}  // namespace Kivo
