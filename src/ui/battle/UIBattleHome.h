#pragma once

#include "engine/ui/Widgets.h"
#include "framework/Game.h"

namespace Kivo {

/// The first screen of the arena: the chapter's levels and the ways on. It stays for the whole visit, hidden while the
/// team is formed and during a fight. The chapter panel and the touch layer are further components of the screen.
struct UIBattleHomeComponent final : Entity, IAwake<> {
    Handle<GameObject> startBattleBtn;
    Handle<GameObject> levelList;  ///< Its first child is the template of an entry.
};

namespace UIBattleHomeComponentSystem {

inline constexpr int kLevelsPerChapter = 10;

/// Lists the chapter of the player's current level.
void RefreshUI(const UIBattleHomeComponent& self);

/// The child that shows a level: "uncheck" when it is done, "check" when it is the current one, "pass" when ahead.
std::string_view LevelStateAssetPath(int current, int level);

/// Fills the screen's own strip of level, team and goods, which the top bar normally stands in for.
void RefreshUIHome(const UIBattleHomeComponent& self);

}  // namespace UIBattleHomeComponentSystem

void RegisterUIBattleHome(TypeList& types);

}  // namespace Kivo
