#pragma once

#include <optional>
#include <string>

#include "framework/Game.h"
#include "game/player/Player.h"

namespace Kivo {

/// Above a building with slots: a clock while they ripen, and an icon once one is ready. It looks once a second.
struct BuildingWidget : Entity, IAwake<>, IDestroy {
    Ref<DromCancellationToken> timer;
    bool showTime = false;
    bool showIcon = false;
};

/// On the incubator's unit, for the player's incubator slots.
struct UIIncubatorUnitComponent final : BuildingWidget {};

/// On the house's unit, for the player's clone slots.
struct UICloneUnitComponent final : BuildingWidget {};

/// How far the slot that is ready first has come.
struct SlotProgress {
    int contentId = 0;  ///< The row of the egg table (0 when it is missing), or the id of the DNA record.
    float progress = 0;
};

/// `GetTimeProgress` gives nothing while no slot is occupied. `GetResPath` warns and gives the empty path when a row
/// is missing.
namespace UIIncubatorUnitComponentSystem {

std::optional<SlotProgress> GetTimeProgress(const Infos::Player& player);
std::string GetResPath(int eggConfigID);

}  // namespace UIIncubatorUnitComponentSystem

namespace UICloneUnitComponentSystem {

/// Cloning takes no time, so an occupied slot is ready.
std::optional<SlotProgress> GetTimeProgress(const Infos::Player& player);
std::string GetResPath(const Infos::DNA& dna);

}  // namespace UICloneUnitComponentSystem

void RegisterBuildingWidgets(TypeList& types);

}  // namespace Kivo
