#include "app/HandlerOrder.h"

#include "game/player/PlayerEvents.h"
#include "shell/SceneChange.h"

namespace Kivo {

void OrderHandlers(TypeList& types) {
    types.Order<EventType::SceneChangeStart>({"SceneChangeStart_AddComponent", "SceneChangeStart_UILoading"});

    // The level-up popup opens last, so that it lies on top of the guide.
    types.Order<EventType::LevelUpgrade>({"UpdateLevel_CreateGuideUI", "UpdateLevel_RefreshHomeUI",
                                          "UpdateLevel_RefreshTopBarUI", "LevelUpgrade_CreateUpSucUI"});
}

}  // namespace Kivo
