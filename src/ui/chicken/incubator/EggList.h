#pragma once

#include "ui/chicken/incubator/UIIncubator.h"

/// The incubator's list of eggs, and the bubble that describes a tapped one.
namespace Kivo::UIIncubatorComponentSystem {

/// Lists every egg of the record, waiting or in a slot.
void SetEggListUI(UIIncubatorComponent& self);

void AddEggItem(UIIncubatorComponent& self, int eggID);
void RemoveEggItem(UIIncubatorComponent& self, int eggID);

}  // namespace Kivo::UIIncubatorComponentSystem
