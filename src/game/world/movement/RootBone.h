#pragma once

#include "game/unit/Unit.h"

/// A chicken whose model rests above its feet tucks in to enter a coop. For any other these do nothing.
namespace Kivo::RootBone {

DromTask<> Lower(Unit& chicken);
void Restore(const Unit& chicken);

}  // namespace Kivo::RootBone
