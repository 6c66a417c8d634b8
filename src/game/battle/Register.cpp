#include "game/battle/Register.h"

#include "game/battle/MapOptions.h"

namespace Kivo {

void RegisterBattle(TypeList& types) {
    types.Add<MapOptions>();
}

}  // namespace Kivo
