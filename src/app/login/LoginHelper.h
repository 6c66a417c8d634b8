#pragma once

#include <string>

#include "framework/Game.h"

namespace Kivo {

/// On the zone scene from the first login on.
struct SessionComponent final : Entity, IAwake<> {};

namespace LoginHelper {

/// Completes on the farm. A refusal shows a tip and a failure is logged; either leaves the login screen open.
DromTask<> Login(Scene& zoneScene, std::string account, std::string password);

/// Returns at once; `LoginFinish` follows when the platform agrees. `autoLogin` tries only the stored session.
void LoginPlatform(Scene& zoneScene, bool autoLogin);

}  // namespace LoginHelper

void RegisterLogin(TypeList& types);

}  // namespace Kivo
