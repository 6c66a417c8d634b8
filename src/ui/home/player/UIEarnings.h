#pragma once

#include "framework/Game.h"

namespace Kivo {

/// The idle gold that has piled up, and the button that collects it. A tap on a coin or on the hole opens it.
struct UIEarningsComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> goldNumText;
    Handle<GameObject> goldTime;
    Handle<GameObject> diamondNum;
    Handle<GameObject> diamondTime;
    Handle<GameObject> confirmButton;
    Handle<GameObject> returnButton;
    Ref<DromCancellationToken> timer;  ///< Ends the refresh loop.
    int goldNum = 0;                   ///< As last shown.
};

namespace UIEarningsHelper {

DromTask<> Craete(Ref<Scene> domainScene);

}  // namespace UIEarningsHelper

void RegisterUIEarnings(TypeList& types);

}  // namespace Kivo
