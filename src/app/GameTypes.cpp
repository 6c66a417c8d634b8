#include "app/GameTypes.h"

#include "framework/Register.h"
#include "game/battle/Register.h"
#include "game/player/Register.h"
#include "game/unit/Register.h"
#include "view/Register.h"

namespace Kivo {

TypeList GameTypes() {
    TypeList types;
    RegisterFramework(types);
    RegisterPlayer(types);
    RegisterUnits(types);
    RegisterView(types);
    RegisterBattle(types);
    return types;
}

}  // namespace Kivo
