#pragma once

#include "engine/render/Camera.h"
#include "framework/Game.h"

namespace Kivo {

enum class CameraState { None = 0, InitTeam = 1, TeamUp = 2, Battle = 3 };

/// On the battle scene. The camera starts at the `InitTeam` viewpoint.
struct CameraComponent final : Entity, IAwake<> {
    Handle<Engine::Camera> Camera;
};

namespace CameraComponetSystem {

/// Jumps to the scene's viewpoint for that state; stays where it is when there is none.
void ChangeState(const CameraComponent& self, CameraState state);

}  // namespace CameraComponetSystem

void RegisterBattleCamera(TypeList& types);

}  // namespace Kivo
