#pragma once

#include <string_view>

#include "engine/scene/ReferenceCollector.h"
#include "game/player/PlayerComponent.h"

/// The four part cells of a chicken.
namespace Kivo::PartCells {

/// The key of whatever stands for a slot, from 1: "head", "body", "wing" or "tail".
std::string_view KeyOf(int slot);

/// Fills the cells under those keys, new or used.
void Show(const PlayerComponent& player, const Engine::ReferenceCollector& cells, const Infos::Hero& hero);

}  // namespace Kivo::PartCells
