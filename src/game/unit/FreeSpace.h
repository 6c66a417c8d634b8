#pragma once

#include <optional>
#include <vector>

#include "game/unit/MapComponent.h"

/// Finding room on the farm. A search gives the centre of a block of walkable cells that nobody stands on and that
/// holds `size`, or nothing when there is no such block.
namespace Kivo::MapComponentSystem {

/// Anywhere.
std::optional<Vec3> RandFreeSpace(const MapComponent& self, Vec3 size);

/// As near to `point` as can be, and at random among equals. The cells that `unitId` has to itself count as free.
std::optional<Vec3> RandFreeSpace(const MapComponent& self, int64_t unitId, Vec3 point, Vec3 size);
std::optional<Vec3> RandFreeSpace(const MapComponent& self, Vec3 point, Vec3 size);

/// A block of `cells` that holds `node` and lies wholly in `free`. It starts with `node` as its lowest corner, and
/// slides towards lower z, then towards lower x.
std::optional<CellRect> TestFreeSpace(const MapComponent& self, int node, const std::vector<bool>& free,
                                      Engine::Cell cells);

void RandomShuffle(std::vector<int>& list);

}  // namespace Kivo::MapComponentSystem
