#pragma once

#include "engine/ui/controls/InputField.h"
#include "framework/Game.h"

namespace Kivo {

/// The first screen. It offers either the platform's login or an account name, never both.
struct UILoginComponent final : Entity, IAwake<>, IUpdate {
    Handle<Engine::InputField> account;
    Handle<Engine::InputField> password;
    Handle<GameObject> loginBtn;
    Handle<GameObject> loginPlatform;
    Handle<GameObject> working;
    float tick = 0;  ///< Seconds since the platform's widgets were refreshed.
};

void RegisterUILogin(TypeList& types);

}  // namespace Kivo
