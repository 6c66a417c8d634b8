#pragma once

#include "engine/scene/GameObject.h"
#include "game/player/PlayerComponent.h"

/// Fills `partCell` widgets. `pj` is a quality, from 1. A missing row or icon is a warning, and what it would have
/// filled stays as it was.
namespace Kivo::UIPartHelper {

/// For a new cell: frame (unless `pj` is 0), level, icon and name. On a used one, call `HidePartBg` first.
void SetPartIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int modelID, int pj);
void SetPartIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int partID);

/// Renews the frame and the level only.
void UpdatePartIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int partID);

/// Shows the frames of a quality in place of those of quality 1, which a new cell shows.
void SetPartPjBg(const Handle<GameObject>& cell, int pj);
void HidePartBg(const Handle<GameObject>& cell);

/// These write the level.
void UpdateModelIcon(const PlayerComponent& player, const Handle<GameObject>& cell, int modelID);
void UpdateModelIcon(const Handle<GameObject>& cell, int level);

/// The research bar: parts collected towards the next level, and the arrow once there are enough.
void SetPartProgress(const PlayerComponent& player, const Handle<GameObject>& cell, int modelID);
void SetPartProgress(const Handle<GameObject>& cell, int level, int maxLevel, int mutationCount, int prevNeed,
                     int currNeed);

}  // namespace Kivo::UIPartHelper
