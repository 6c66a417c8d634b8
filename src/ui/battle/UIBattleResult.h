#pragma once

#include "framework/Game.h"

// The screens after a fight. They only show: the rewards were paid when it ended.
namespace Kivo {

/// Lists the rewards of the level that was won, and leads on to the next one. The battle home returns when it goes.
struct UIBattleWinComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> goodsListView;
    Handle<GameObject> goodsItemView;  ///< The template of an entry.
};

/// Shows the gold for the opponents that fell, and leads back to the farm.
struct UIBattleLoseComponent final : Entity, IAwake<> {};

/// A plain way back to the farm.
struct UIBattleEndComponent final : Entity, IAwake<> {};

void RegisterUIBattleResult(TypeList& types);

}  // namespace Kivo
