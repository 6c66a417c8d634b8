#pragma once

#include "framework/event/TypeList.h"

namespace Kivo {

/// Dragging the view pans the camera sideways, between the limits that the scene sets.
void RegisterCameraPan(TypeList& types);

}  // namespace Kivo
