#pragma once

#include "ui/chicken/info/UIChickenInfo.h"

/// A chicken's numbers: the three on its screen, the cards for attributes, normal attack and each skill, and the list
/// of its sets, whose entries lead to those cards.
namespace Kivo::UIChickenInfoComponentSystem {

void InitScroll(UIChickenInfoComponent& self);

/// Fills all of it for the shown chicken.
void SetAttributes(UIChickenInfoComponent& self);

}  // namespace Kivo::UIChickenInfoComponentSystem
