#pragma once

#include "engine/scene/GameObject.h"
#include "framework/Game.h"

namespace Kivo {

namespace Events {

/// The home screen has stood for one frame.
struct UIHomeCreate {
    Ref<Drom::Scene> Scene;
};

}  // namespace Events

namespace EventType {

/// The player wants to leave the farm for a battle.
struct EnterPVPStart {
    Ref<Scene> CurrentScene;
};

}  // namespace EventType

/// The farm's overlay. The gesture layer and the breeding panels are further components of the same screen;
/// UIHomeUtility.h is the way to all of them.
struct UIHomeComponent final : Entity, IAwake<> {
    Handle<GameObject> IncubatorButton;
    Handle<GameObject> CloneButton;
    Handle<GameObject> ResearchButton;  ///< Hidden: `partUpButton` opens the research center.
    Handle<GameObject> GMButton;
    Handle<GameObject> EnterBattleButton;
    Handle<GameObject> partUpButton;
    Handle<GameObject> manualButton;
};

namespace UIHomeComponentSystem {

/// Shows the buttons that the player may use, and the level that the battle button leads to.
void RefreshUIHome(const UIHomeComponent& self);

inline Handle<GameObject> GetEnterBattleButton(const UIHomeComponent& self) {
    return self.EnterBattleButton;
}

}  // namespace UIHomeComponentSystem

void RegisterUIHome(TypeList& types);

}  // namespace Kivo
