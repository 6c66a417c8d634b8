/*
 * Passes one type list through the registration functions of the battle's grid, units, level,
 * fight, camera and unit display. A new battle part with systems or event handlers of its own
 * needs its call added here.
 */
#include "game/battle/Register.h"

#include "game/battle/BattleContext.h"
#include "game/battle/BattleLevel.h"
#include "game/battle/fighters/BattleEntity.h"
#include "game/battle/fighters/BattleUnits.h"
#include "game/battle/grid/MapIndicator.h"
#include "game/battle/grid/UnitDrag.h"
#include "game/battle/view/BattleCamera.h"
#include "game/battle/view/UnitUI.h"

namespace Kivo {

void RegisterBattle(TypeList& types) {
    RegisterBattleMap(types);
    RegisterMapTrigger(types);
    RegisterMapIndicator(types);
    RegisterUnitDrag(types);
    RegisterBattleUnits(types);
    RegisterBattleEntity(types);
    RegisterBattleLevel(types);
    RegisterBattleContext(types);
    RegisterBattleCamera(types);
    RegisterUnitUI(types);
}

}  // namespace Kivo
