#pragma once

#include "game/battle/grid/BattleMap.h"
#include "game/battle/grid/MapTrigger.h"

namespace Kivo {

/// On the grid: shows, during a drag, where a chicken may go and where it would land.
struct MapIndicatorComponent final : Entity, IAwake<>, IDestroy {
    Handle<GameObject> Root;
    Handle<GameObject> AreaRender;                    ///< Covers the player's half.
    Handle<GameObject> HighLightRender;               ///< The template of an indicator.
    OrderedMap<Vec2, Handle<GameObject>> Indicators;  ///< The neutral rows have none.
    GridCells HighLightList;
};

namespace MapIndicatorComponentSystem {

/// That of the battle scene which `entity` lives in.
MapIndicatorComponent& Of(const Entity& entity);

/// The placement area.
void Show(const MapIndicatorComponent& self);
void Hide(const MapIndicatorComponent& self);

void SetHighLight(MapIndicatorComponent& self, GridCells cells);
void ClearHightLight(MapIndicatorComponent& self);

/// The area and the highlight.
void HideAll(MapIndicatorComponent& self);

/// Highlights the block under the finger when the unit fits there; otherwise the last one that did stays.
void HighLightIfVaild(MapIndicatorComponent& self, int64_t unitId, int side, const GridHit& hit);

/// The lowest highlighted cell, if any.
std::optional<Vec2> HighLightMinPos(const MapIndicatorComponent& self);

/// Hides everything, and gives the block that the drag ends on: the highlighted one, else the one under the finger.
std::optional<Vec2> EndDrag(MapIndicatorComponent& self, int side, const std::optional<GridHit>& hit);

Handle<GameObject> GetIndicator(const MapIndicatorComponent& self, Vec2 cell);
Handle<GameObject> CreateIndicator(const MapIndicatorComponent& self, const BattleMapComponent& map, Vec2 cell);

}  // namespace MapIndicatorComponentSystem

void RegisterMapIndicator(TypeList& types);

}  // namespace Kivo
