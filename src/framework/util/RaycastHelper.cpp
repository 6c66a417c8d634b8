/*
 * Turns the first touch into a ray from the main camera and reports what it hits on one layer, as
 * a point for the map or as an object for an enemy; no touch and no hit give the same empty
 * result.
 */
#include "framework/util/RaycastHelper.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace GameUtils::RaycastHelper {
namespace {

using namespace Engine;

constexpr float kReach = 500;

std::optional<RaycastHit> CastUnderPointer(Layer layer) {
    // Without this test front() would read from an empty list.
    if (Input::Touches().empty()) {
        return std::nullopt;
    }
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::Touches().front().position), kReach, layer);
}

}  // namespace

std::optional<Vec3> CastMapPoint() {
    const std::optional<RaycastHit> hit = CastUnderPointer(Layer::Map);
    return hit ? std::optional(hit->point) : std::nullopt;
}

Handle<GameObject> CastEnemyObj() {
    const std::optional<RaycastHit> hit = CastUnderPointer(Layer::Enemy);
    return hit ? hit->object : nullptr;
}

}  // namespace GameUtils::RaycastHelper
