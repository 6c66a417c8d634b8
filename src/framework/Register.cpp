/*
 * Fills one type list with the framework's types by handing it to the register function of each
 * part in turn, from timers and locks to UI and numerics.
 */
#include "framework/Register.h"

#include "framework/resource/ResourcesComponent.h"
#include "framework/screen/UICommonPopUpTips.h"
#include "framework/timer/CoroutineLock.h"
#include "framework/timer/TimerComponent.h"
#include "framework/util/NumericComponent.h"

namespace Drom {

void RegisterFramework(TypeList& types) {
    RegisterTimers(types);
    RegisterCoroutineLocks(types);
    RegisterResources(types);
    RegisterUI(types);
    RegisterUIComponents(types);
    Kivo::RegisterUICommonPopUpTips(types);
    RegisterNumerics(types);
}

}  // namespace Drom
