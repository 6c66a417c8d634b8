#pragma once

#include "ui/chicken/info/UIChickenInfo.h"

namespace Kivo::UIChickenInfoComponentSystem {

/// Binds the buttons that do something with the shown chicken: rename, lock, house, breed, give up, upgrade a part.
void BindActions(UIChickenInfoComponent& self);

}  // namespace Kivo::UIChickenInfoComponentSystem
