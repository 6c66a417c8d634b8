#pragma once

#include "engine/ui/controls/InputField.h"
#include "framework/Game.h"
#include "framework/screen/UI.h"

namespace Kivo {

/// The first screen. It offers either the platform's login or an account name, never both.
struct UILoginComponent final : Entity, IAwake<>, IUpdate, IDestroy {
    Handle<Engine::InputField> account;
    Handle<Engine::InputField> password;
    Handle<GameObject> loginBtn;
    Handle<GameObject> loginPlatform;
    Handle<GameObject> working;
    float tick = 0;              ///< Seconds since the platform's widgets were refreshed.
    std::vector<Weak<UI>> held;  ///< The screens of the game it has hidden; shown again when it goes.
};

namespace UILoginComponentSystem {

/// Hides the open screens of `scene` until the login screen goes, so that nothing of the game answers a touch while
/// the login screen holds the player: those on a higher layer would otherwise lie above it.
void HoldPlay(UILoginComponent& self, Scene& scene);

}  // namespace UILoginComponentSystem

void RegisterUILogin(TypeList& types);

}  // namespace Kivo
