#include "app/GameTypes.h"

#include "combat/Register.h"
#include "config/Register.h"
#include "framework/Register.h"
#include "game/battle/Register.h"
#include "game/player/Register.h"
#include "game/unit/Register.h"
#include "view/Register.h"

namespace Kivo {

TypeList GameTypes() {
    TypeList types;
    RegisterFramework(types);
    RegisterConfig(types);
    RegisterPlayer(types);
    RegisterUnits(types);
    RegisterView(types);
    RegisterCombat(types);
    RegisterBattle(types);
    return types;
}

}  // namespace Kivo
