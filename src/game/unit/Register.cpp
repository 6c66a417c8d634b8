#include "game/unit/Register.h"

#include "game/unit/StaticObjects.h"
#include "game/unit/Unit.h"

namespace Kivo {

void RegisterUnits(TypeList& types) {
    types.Add<StaticObjects>();
    RegisterUnit(types);
}

}  // namespace Kivo
