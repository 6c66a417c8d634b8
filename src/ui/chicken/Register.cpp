/*
 * Registers the chicken screens by passing one TypeList through their own registration functions
 * in turn. Those functions add the creators, systems and event handlers, so a screen added to this
 * group needs both its include and its call here.
 */
#include "ui/chicken/Register.h"

#include "ui/chicken/UIChickenManual.h"
#include "ui/chicken/UIHatchSuc.h"
#include "ui/chicken/house/UIChickenHouse.h"
#include "ui/chicken/house/UIChickenRoom.h"
#include "ui/chicken/house/UIClone.h"
#include "ui/chicken/incubator/UIIncubator.h"
#include "ui/chicken/info/UIChickenInfo.h"
#include "ui/chicken/research/UIResearchCenter.h"
#include "ui/chicken/research/UIStructurPop.h"
#include "ui/chicken/research/UIUpSuc.h"

namespace Kivo {

void RegisterChickenScreens(TypeList& types) {
    RegisterUIChickenHouse(types);
    RegisterUIChickenRoom(types);
    RegisterUIClone(types);
    RegisterUIChickenInfo(types);
    RegisterUIIncubator(types);
    RegisterUIHatchSuc(types);
    RegisterUIResearchCenter(types);
    RegisterUIStructurPop(types);
    RegisterUIUpSuc(types);
    RegisterUIChickenManual(types);
}

}  // namespace Kivo
