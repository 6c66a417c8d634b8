/*
 * Reacts to the three drag events of a unit, and only while `IsForming` holds for it. The start
 * lights the cells the unit stands on, each move shifts the model and updates the highlight, and
 * the end either books new cells or keeps the old ones. The map, the team and `gridPos` are
 * written only at the end; until then a drag changes nothing but the unit's position and the
 * indicator.
 */
#include "game/battle/grid/UnitDrag.h"

#include "game/battle/BattleContext.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/MapIndicator.h"

namespace Kivo {
namespace {

using namespace BattleMapComponentSystem;
using BattleContextSystem::IsForming;

struct BattleTouchBeginDrag_Hero final : AEvent<Events::BattleTouchBeginDrag> {
    void Run(const Events::BattleTouchBeginDrag& event) {
        if (IsForming(*event.Unit)) {
            MapIndicatorComponent& indicator = MapIndicatorComponentSystem::Of(*event.Unit);
            MapIndicatorComponentSystem::SetHighLight(indicator, UnitGridPosList(*event.Unit));
            MapIndicatorComponentSystem::Show(indicator);
        }
    }
};

struct BattleTouchDrag_Hero final : AEvent<Events::BattleTouchDrag> {
    void Run(const Events::BattleTouchDrag& event) {
        Kivo::Unit& unit = *event.Unit;
        if (!IsForming(unit)) {
            return;
        }
        unit.SetPosition(unit.Position() + event.Delta);
        // Beside the grid there is no hit: the unit still follows the finger, while the highlight
        // is left as it was.
        if (event.Hit) {
            MapIndicatorComponent& indicator = MapIndicatorComponentSystem::Of(unit);
            MapIndicatorComponentSystem::HighLightIfVaild(indicator, unit.Id, unit.side, *event.Hit);
        }
    }
};

struct BattleTouchEndDrag_Hero final : AEvent<Events::BattleTouchEndDrag> {
    void Run(const Events::BattleTouchEndDrag& event) {
        Kivo::Unit& unit = *event.Unit;
        if (!IsForming(unit)) {
            return;
        }

        BattleMapComponent& map = *unit.DomainScene()->GetComponent<BattleMapComponent>();
        const std::optional<Vec2> minPos =
            MapIndicatorComponentSystem::EndDrag(MapIndicatorComponentSystem::Of(unit), unit.side, event.Hit);
        if (minPos && IsVaildGridPos(map, unit.Id, unit.faction, *minPos, unit.side)) {
            Log::Debug("BattleTouchEndDrag_Hero: minPos = ({}, {})", minPos->x, minPos->y);
            // The old cells have to be released while `gridPos` still names them, so it is
            // overwritten last.
            ResetUnitGridPos(map, unit.gridPos, unit.side);
            SetUnitGirdPos(map, *minPos, unit.side, unit.Id);
            BattleUnitComponentSystem::SetTeamMember(*unit.GetParent<BattleUnitComponent>(), unit.Id, *minPos);
            unit.gridPos = *minPos;
        }
        // Runs for both outcomes: an accepted drop lands on the new cells, and a refused one goes
        // back to the old ones because `gridPos` did not change.
        unit.SetPosition(WorldPosition(map, unit.gridPos, unit.side));
    }
};

}  // namespace

void RegisterUnitDrag(TypeList& types) {
    types.Add<BattleTouchBeginDrag_Hero, BattleTouchDrag_Hero, BattleTouchEndDrag_Hero>();
}

}  // namespace Kivo
