#pragma once

#include <functional>
#include <optional>

#include "game/unit/MapComponent.h"
#include "game/unit/Unit.h"

namespace Kivo {
namespace MoveHelper {

using OnReached = std::function<void(Unit& target, Unit& unit)>;

/// Runs a chicken up to another unit: until their footprints touch and it gets no nearer. Then it calls `onReached`, if
/// that is set, and gives true. It keeps trying until it is cancelled or one of the two is gone.
DromTask<bool> MoveTo(MapComponent& map, Unit& target, Unit& unit, OnReached onReached,
                      Ref<DromCancellationToken> token = nullptr);

inline Vec3 ToXZ(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

}  // namespace MoveHelper

namespace MatchMoveHelper {

/// `MoveHelper::MoveTo`, once `first` is done.
DromTask<bool> MoveTo(MapComponent& map, Unit& target, Unit& unit, std::optional<DromTask<>> first,
                      MoveHelper::OnReached onReached, Ref<DromCancellationToken> token = nullptr);

}  // namespace MatchMoveHelper
}  // namespace Kivo
