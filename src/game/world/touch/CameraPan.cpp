/*
 * Moves the main camera along x against each drag of the screen and holds it between two marker
 * objects of the scene.
 */
#include "game/world/touch/CameraPan.h"

#include "engine/render/Camera.h"
#include "game/unit/StaticObjects.h"
#include "game/world/WorldEvents.h"

namespace Kivo {
namespace {

struct TouchDragScreen_MoveCamera final : AEvent<Events::TouchDragScreen> {
    void Run(const Events::TouchDragScreen& event) {
        const StaticObjects& objects = *StaticObjects::Find();
        const float left = objects.LeftMostCameraPos->Position().x;
        const float right = objects.RightMostCameraPos->Position().x;

        // The world follows the finger, so the camera goes the other way.
        GameObject& camera = Engine::Camera::Main()->Owner();
        Vec3 position = camera.Position();
        // From 4, with limits of -5 and 5, a `Delta.x` of -3 asks for 7 and gives 5. The left
        // marker needs the smaller x, or the camera would stick to it.
        position.x = std::max(left, std::min(position.x - event.Delta.x, right));
        camera.SetPosition(position);
    }
};

}  // namespace

void RegisterCameraPan(TypeList& types) {
    types.Add<TouchDragScreen_MoveCamera>();
}

}  // namespace Kivo
