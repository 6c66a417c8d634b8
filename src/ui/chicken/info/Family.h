#pragma once

#include "ui/chicken/info/UIChickenInfo.h"

/// The panel that shows a chicken below its parents.
namespace Kivo::UIChickenInfoComponentSystem {

void InitFamily(UIChickenInfoComponent& self);
void DestroyFamily(UIChickenInfoComponent& self);

/// Fills it for the shown chicken. One without parents has no such panel.
void SetFamily(UIChickenInfoComponent& self);

}  // namespace Kivo::UIChickenInfoComponentSystem
