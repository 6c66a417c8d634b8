/*
 * Passes one type list through the farm's modules in turn, and each adds the lifecycle systems and
 * event handlers that it defines in its own source file. Such types can sit in anonymous
 * namespaces, as those of the unit builders do, so the module's own function is the way to reach
 * them. A new module with types of this kind needs its call here as well.
 */
#include "game/world/Register.h"

#include "game/world/UnitBuilders.h"
#include "game/world/breeding/Hatch.h"
#include "game/world/breeding/Incubation.h"
#include "game/world/breeding/Match.h"
#include "game/world/breeding/MatchHome.h"
#include "game/world/hole/CoinJet.h"
#include "game/world/hole/Coins.h"
#include "game/world/hole/CurseEgg.h"
#include "game/world/hole/Hole.h"
#include "game/world/hole/OnlineReward.h"
#include "game/world/hole/ThrowIn.h"
#include "game/world/movement/Fly.h"
#include "game/world/movement/GroundLine.h"
#include "game/world/movement/HouseRun.h"
#include "game/world/movement/Move.h"
#include "game/world/movement/Wander.h"
#include "game/world/touch/CameraPan.h"
#include "game/world/touch/Drag.h"

namespace Kivo {

void RegisterWorld(TypeList& types) {
    RegisterUnitBuilders(types);
    RegisterMove(types);
    RegisterFly(types);
    RegisterWander(types);
    RegisterGroundLine(types);
    RegisterHouseRun(types);
    RegisterDrag(types);
    RegisterCameraPan(types);
    RegisterMatch(types);
    RegisterMatchHome(types);
    RegisterIncubation(types);
    RegisterHatch(types);
    RegisterHole(types);
    RegisterThrowIn(types);
    RegisterCurseEgg(types);
    RegisterCoins(types);
    RegisterCoinJet(types);
    RegisterOnlineReward(types);
}

}  // namespace Kivo
