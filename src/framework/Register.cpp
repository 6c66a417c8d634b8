#include "framework/Register.h"

#include "framework/timer/CoroutineLock.h"
#include "framework/timer/TimerComponent.h"

namespace Drom {

void RegisterFramework(TypeList& types) {
    RegisterTimers(types);
    RegisterCoroutineLocks(types);
}

}  // namespace Drom
