/*
 * Fixes which handler runs first where several listen to the same event. Each call takes the event
 * as its type and the handlers as a list of names, the first to run in front. The names are plain
 * strings that the compiler does not match against the handler types, so a renamed handler has to
 * be renamed here as well.
 */
#include "app/HandlerOrder.h"

#include "game/battle/BattleEvents.h"
#include "game/player/PlayerEvents.h"
#include "game/unit/UnitEvents.h"
#include "game/world/WorldEvents.h"
#include "shell/SceneChange.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "view/unit/TouchEvents.h"

namespace Kivo {

void OrderHandlers(TypeList& types) {
    types.Order<EventType::SceneChangeStart>({"SceneChangeStart_AddComponent", "SceneChangeStart_UILoading"});

    // This list and the three after it are in alphabetical order. HeroEnterHouse, further down,
    // departs from that to put its unit change first.
    types.Order<Events::TouchClick>({"TouchClick_Coop", "TouchClick_Egg", "TouchClick_Hero", "TouchClick_Hole",
                                     "TouchClick_House", "TouchClick_Incubator"});
    types.Order<Events::EggRipen>({"EggRipen_EggAnimator", "EggRipen_PlayEffect"});
    types.Order<Events::HeroRename>({"HeroRename_RefreshChickenHouseUI", "HeroRename_SetHeroTopName"});
    types.Order<Events::PartUpgrade>({"PartUpgrade_RefreshChickenHouseUI", "PartUpgrade_RefreshResearchCenter"});

    // The yard changes before the screens that count its chickens.
    types.Order<Events::HeroEnterHouse>(
        {"HeroEnterHouse_RemoveUnit", "HeroEnterHouse_RefreshChickenHouseUI", "HeroEnterHouse_RefreshTopBarUI"});
    types.Order<Events::HeroLeaveHouse>(
        {"HeroLeaveHouse_CreateUnit", "HeroLeaveHouse_RefreshChickenHouseUI", "HeroLeaveHouse_RefreshTopBarUI"});

    // The level-up popup opens last, so that it lies on top of the guide.
    types.Order<EventType::LevelUpgrade>({"UpdateLevel_CreateGuideUI", "UpdateLevel_RefreshHomeUI",
                                          "UpdateLevel_RefreshTopBarUI", "LevelUpgrade_CreateUpSucUI"});

    // The battle's rules come before what shows them.
    types.Order<Events::BattleStart>({"BattleStart_IndicatorUI", "BattleStart_CreateBattleingUI"});
    types.Order<Events::BattleUnitDamage>(
        {"BattleUnitDamageEvent_Model", "BattleUnitDamage_PopUI", "BattleUnitDamage_Blink"});
    // The check for a winner runs before both screen handlers, so they react to a death whose
    // outcome is already settled.
    types.Order<Events::BattleUnitDie>(
        {"BattleUnitDie_CheckWiner", "BattleUnitDie_Battleing", "BattleUnitDie_RefreshBattleingUI"});
    types.Order<Events::BattleFinish>({"BattleFinishEvent_Model", "BattleFinish_PopUI"});
}

}  // namespace Kivo
