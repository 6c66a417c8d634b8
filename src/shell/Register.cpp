/*
 * Adds the systems and event handlers of the shell to one list, by passing it through five
 * functions in turn.
 */
#include "shell/Register.h"

#include "shell/GlobalComponent.h"
#include "shell/SceneBGM.h"
#include "shell/SceneChange.h"
#include "shell/SoundComponent.h"
#include "shell/UILoading.h"

namespace Kivo {

void RegisterShell(TypeList& types) {
    RegisterGlobal(types);
    RegisterSceneChange(types);
    RegisterUILoading(types);
    RegisterSound(types);
    RegisterSceneBGM(types);
}

}  // namespace Kivo
