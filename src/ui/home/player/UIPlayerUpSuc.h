#pragma once

#include "game/player/PlayerComponent.h"

namespace Kivo {

/// Celebrates a new player level. It opens itself, and closing it commits the diamonds and experience of the gain.
/// Created with the diamonds that the gain paid.
struct UIPlayerUpSucComponent final : Entity, IAwake<int> {
    Handle<GameObject> LevelNum;
    Handle<GameObject> infoList;  ///< A row for each limit that has changed.
    Handle<GameObject> info;      ///< The template of a row.
    Handle<GameObject> ReturnButton;
    Handle<GameObject> RewardsNum;
    Handle<GameObject> diamond;  ///< A counter of its own, shown during `PlayEffect`.
    Handle<GameObject> diamondIcon;
    Handle<GameObject> diamondNum;
};

namespace UIPlayerUpSucComponentSystem {

/// The diamonds that the levels gained since the last commit paid, while that commit is still to come. Each level pays
/// its own row's diamonds when it is left.
int DiamondsOfTheGain(const PlayerComponent& player);

/// Flies `diamondNum` diamonds, which the player holds already, to the popup's own counter.
DromTask<> PlayEffect(UIPlayerUpSucComponent& self, PlayerComponent& player, int diamondNum);

}  // namespace UIPlayerUpSucComponentSystem

void RegisterUIPlayerUpSuc(TypeList& types);

}  // namespace Kivo
