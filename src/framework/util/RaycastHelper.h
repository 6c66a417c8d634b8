#pragma once

#include <optional>

#include "framework/Names.h"

/// What lies under the first finger, as the main camera sees it.
namespace GameUtils::RaycastHelper {

/// The point on the layer "Map".
std::optional<Drom::Vec3> CastMapPoint();

/// The object on the layer "Enemy".
Drom::Handle<Drom::GameObject> CastEnemyObj();

}  // namespace GameUtils::RaycastHelper
