#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The screen of a running fight. It owns the game's time scale, which is 1 again when it goes.
struct UIBattleingComponent final : Entity, IAwake<>, IUpdate, IDestroy {
    Handle<GameObject> levelName;
    Handle<GameObject> levelRewards;
    Handle<GameObject> mineInfo;
    Handle<GameObject> enemyInfo;
    Handle<GameObject> fastBtn;
    bool isFast = false;
};

namespace UIBattleingComponentSystem {

/// Applies the speed and keeps it for later fights.
void SetFast(UIBattleingComponent& self, bool fast);

/// The counters freeze when the fight is over.
void RefreshUI(const UIBattleingComponent& self);

/// Closes the pause popup, if it is open.
void OnSettingHide(UIBattleingComponent& self);

}  // namespace UIBattleingComponentSystem

void RegisterUIBattleing(TypeList& types);

}  // namespace Kivo
