/*
 * Gathers what each part of the game registers into one list. Every call builds a new list and
 * returns it by value, so the launch and the component registration each work on their own. A new
 * module takes part only once its Register function is called here.
 */
#include "app/GameTypes.h"

#include "app/EnterBattle.h"
#include "app/HandlerOrder.h"
#include "app/StartGame.h"
#include "app/login/LoginHelper.h"
#include "app/login/UILogin.h"
#include "app/platform/PlatformSdkComponent.h"
#include "combat/Register.h"
#include "config/Register.h"
#include "framework/Register.h"
#include "game/battle/Register.h"
#include "game/player/Register.h"
#include "game/unit/Register.h"
#include "game/world/Register.h"
#include "shell/Register.h"
#include "ui/battle/Register.h"
#include "ui/chicken/Register.h"
#include "ui/common/Register.h"
#include "ui/home/Register.h"
#include "view/Register.h"

namespace Kivo {

TypeList GameTypes() {
    TypeList types;
    RegisterFramework(types);
    RegisterConfig(types);
    RegisterPlayer(types);
    RegisterShell(types);
    RegisterUnits(types);
    RegisterView(types);
    RegisterWorld(types);
    RegisterCombat(types);
    RegisterBattle(types);
    RegisterCommonScreens(types);
    RegisterBattleScreens(types);
    RegisterChickenScreens(types);
    RegisterHomeScreens(types);
    RegisterStartUp(types);
    RegisterEnterBattle(types);
    RegisterLogin(types);
    RegisterUILogin(types);
    RegisterPlatformSdk(types);
    // Comes last because it names handlers that the calls above have to add first.
    OrderHandlers(types);
    return types;
}

}  // namespace Kivo
