/*
 * Shows the drop target while a unit is dragged. Awake creates one marker per cell outside the
 * neutral rows, and from then on they are only switched on and off. Each drag step asks the map
 * for the cells under the finger and moves the highlight when the whole block is available; the
 * end of the drag turns the highlight into a block and hides everything. `HighLightList` records
 * which markers are on, so change it through `SetHighLight`, which keeps the two in step.
 */
#include "game/battle/grid/MapIndicator.h"

namespace Kivo {
namespace MapIndicatorComponentSystem {
namespace {

void SetShown(const MapIndicatorComponent& self, const GridCells& cells, bool shown) {
    for (const Vec2& cell : cells) {
        // Cells without a marker, such as those of the neutral rows, are passed over.
        if (const Handle<GameObject> indicator = GetIndicator(self, cell)) {
            indicator->SetActive(shown);
        }
    }
}

const BattleMapComponent& MapOf(const MapIndicatorComponent& self) {
    return *self.GetParent<BattleMapComponent>();
}

}  // namespace

MapIndicatorComponent& Of(const Entity& entity) {
    return *entity.DomainScene()->GetComponent<BattleMapComponent>()->GetComponent<MapIndicatorComponent>();
}

void Show(const MapIndicatorComponent& self) {
    self.AreaRender->SetActive(true);
}

void Hide(const MapIndicatorComponent& self) {
    self.AreaRender->SetActive(false);
}

void SetHighLight(MapIndicatorComponent& self, GridCells cells) {
    if (cells != self.HighLightList) {
        // The old markers go off before the new ones come on. In the other order, a cell in both
        // lists would end up hidden.
        SetShown(self, self.HighLightList, false);
        self.HighLightList = std::move(cells);
        SetShown(self, self.HighLightList, true);
    }
}

void ClearHightLight(MapIndicatorComponent& self) {
    SetHighLight(self, {});
}

void HideAll(MapIndicatorComponent& self) {
    Hide(self);
    ClearHightLight(self);
}

void HighLightIfVaild(MapIndicatorComponent& self, int64_t unitId, int side, const GridHit& hit) {
    GridCells cells = BattleMapComponentSystem::CalcVaildPositions(MapOf(self), unitId, hit.GridPos, side, hit.Point);
    // Fewer cells than the full square mean that some are taken or out of bounds: side 2 needs all
    // 4.
    if (std::cmp_equal(cells.size(), side * side)) {
        SetHighLight(self, std::move(cells));
    }
}

std::optional<Vec2> HighLightMinPos(const MapIndicatorComponent& self) {
    std::optional<Vec2> lowest;
    for (const Vec2& cell : self.HighLightList) {
        // Takes the minimum of column and row separately, which for a full block is its lowest
        // cell. `value_or` lets the first cell start the comparison.
        lowest = glm::min(lowest.value_or(cell), cell);
    }
    return lowest;
}

std::optional<Vec2> EndDrag(MapIndicatorComponent& self, int side, const std::optional<GridHit>& hit) {
    // Read before `HideAll`, which empties the list.
    const std::optional<Vec2> highlighted = HighLightMinPos(self);
    HideAll(self);
    if (highlighted || !hit) {
        return highlighted;
    }
    // This block has not been checked: it may be occupied or stick out of the grid, so the caller
    // has to test it.
    return BattleMapComponentSystem::CalcUnitMinPos(MapOf(self), hit->GridPos, side, hit->Point);
}

Handle<GameObject> GetIndicator(const MapIndicatorComponent& self, Vec2 cell) {
    return self.Indicators.GetOrDefault(cell);
}

Handle<GameObject> CreateIndicator(const MapIndicatorComponent& self, const BattleMapComponent& map, Vec2 cell) {
    const Handle<GameObject> indicator = Engine::Instantiate(*self.HighLightRender, self.Root);
    indicator->SetLayerRecursively(Engine::Layer::MapIndicators);
    indicator->SetPosition(BattleMapComponentSystem::WorldPosition(map, cell));
    return indicator;
}

}  // namespace MapIndicatorComponentSystem

namespace {

struct MapIndicatorComponentAwakeSystem final : AwakeSystem<MapIndicatorComponent> {
    void Awake(MapIndicatorComponent& self) override {
        // The root and the template have to be set before the loop, as each indicator is made from
        // them.
        self.Root = GameObject::Create("MapIndicators");
        self.AreaRender = BattleSceneKeys().Require("PlacementArea");
        self.HighLightRender = BattleSceneKeys().Require("HighLightArea");

        const BattleMapComponent& map = *self.GetParent<BattleMapComponent>();
        const int playerRows = Engine::ToInt(BattleMapComponentSystem::GridSize(map).y);
        for (int x = 0; x < map.GridXSize; ++x) {
            for (int z = 0; z < map.GridZSize; ++z) {
                // With 10 rows of which 2 are neutral, rows 4 and 5 are left out.
                if (z < playerRows || z >= BattleMapComponentSystem::FirstOpponentRow(map)) {
                    self.Indicators[{x, z}] = MapIndicatorComponentSystem::CreateIndicator(self, map, {x, z});
                }
            }
        }
    }
};

struct MapIndicatorComponentDestroySystem final : DestroySystem<MapIndicatorComponent> {
    // The indicators were created under this root. The area and the template come from the scene
    // and are not destroyed here.
    void Destroy(MapIndicatorComponent& self) override { Engine::Destroy(self.Root); }
};

}  // namespace

void RegisterMapIndicator(TypeList& types) {
    types.Add<MapIndicatorComponentAwakeSystem, MapIndicatorComponentDestroySystem>();
}

}  // namespace Kivo
