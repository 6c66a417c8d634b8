#pragma once

#include "ui/chicken/incubator/UIIncubator.h"

namespace Kivo::UIIncubatorComponentSystem {

/// Brings the panel of the selected slot and all tabs up to date.
void SetSlotUI(const UIIncubatorComponent& self);

}  // namespace Kivo::UIIncubatorComponentSystem
