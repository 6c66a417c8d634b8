#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The screen "UIBattleArray", where the team is formed. It takes the top bar's place. The package and the touch layer
/// are further components of the screen.
struct UITeamUpComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> GoldText;
    Handle<GameObject> DiamondText;
    Handle<GameObject> HeadText;
    Handle<GameObject> LevelObject;
    Handle<GameObject> ChickenCountText;
    Handle<GameObject> FightText;
};

namespace UITeamUpComponentSystem {

/// Rewrites the header.
void RefreshUIHome(const UITeamUpComponent& self);

}  // namespace UITeamUpComponentSystem

void RegisterUITeamUp(TypeList& types);

}  // namespace Kivo
