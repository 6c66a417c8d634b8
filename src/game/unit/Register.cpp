/*
 * Adds the placed scene objects, units, their registry and the occupancy map to one type list.
 */
#include "game/unit/Register.h"

#include "game/unit/MapComponent.h"
#include "game/unit/StaticObjects.h"
#include "game/unit/UnitComponent.h"

namespace Kivo {

void RegisterUnits(TypeList& types) {
    types.Add<StaticObjects>();
    RegisterUnit(types);
    RegisterUnitComponent(types);
    RegisterMap(types);
}

}  // namespace Kivo
