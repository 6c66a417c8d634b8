/*
 * Moves the main camera between fixed viewpoints, which are objects looked up by path in the
 * scene. On awake the component takes hold of the main camera and jumps to its first viewpoint;
 * later moves go through `ChangeState`, which copies position and rotation and keeps no record of
 * the state.
 */
#include "game/battle/view/BattleCamera.h"

#include "engine/scene/Scenes.h"

namespace Kivo {
namespace {

Handle<GameObject> ViewpointOf(CameraState state) {
    switch (state) {
        case CameraState::InitTeam:
            return Engine::Scenes::Find("Data/Camera/FixedPoint_InitTeam");
        case CameraState::TeamUp:
            return Engine::Scenes::Find("Data/Camera/FixedPoint_TeamUp");
        case CameraState::Battle:
            return Engine::Scenes::Find("Data/Camera/FixedPoint_Battle");
        case CameraState::None:
            break;
    }
    return nullptr;
}

struct CameraComponentAwakeSystem final : AwakeSystem<CameraComponent> {
    void Awake(CameraComponent& self) override {
        // Has to be set before `ChangeState`, which moves the camera through this handle.
        self.Camera = Engine::Camera::Main();
        CameraComponetSystem::ChangeState(self, CameraState::InitTeam);
    }
};

}  // namespace

void CameraComponetSystem::ChangeState(const CameraComponent& self, CameraState state) {
    if (const Handle<GameObject> viewpoint = ViewpointOf(state)) {
        self.Camera->Owner().SetPosition(viewpoint->Position());
        self.Camera->Owner().SetRotation(viewpoint->Rotation());
    }
}

void RegisterBattleCamera(TypeList& types) {
    types.Add<CameraComponentAwakeSystem>();
}

}  // namespace Kivo
