/*
 * Moves the player between the farm and the arena. Two event handlers find the zone scene above
 * the current one and pass it to the coroutine that enters the other place. Entering the arena
 * replaces the current scene, builds the battle on the new one and then opens the screens over it.
 */
#include "app/EnterBattle.h"

#include "app/EnterLobby.h"
#include "game/battle/BattleContext.h"
#include "shell/SceneBGM.h"
#include "shell/SceneChange.h"
#include "ui/battle/UIBattleHomeUtility.h"
#include "ui/common/UITopBar.h"
#include "ui/home/UIHome.h"

namespace Kivo {
namespace {

// The zone scene is two steps up, so the argument must still hang in the tree.
Scene& ZoneSceneOf(const Scene& currentScene) {
    return *currentScene.Parent()->GetParent<Scene>();
}

struct EnterPVPStart_EnterPVPScene final : AEvent<EventType::EnterPVPStart> {
    DromTask<> Run(EventType::EnterPVPStart event) {
        return EnterBattleHelper::EnterPvPAsync(ZoneSceneOf(*event.CurrentScene));
    }
};

struct LeaveBattle_EnterLobby final : AEvent<EventType::LeaveBattle> {
    DromTask<> Run(EventType::LeaveBattle event) {
        return EnterLobbyHelper::EnterLobbyAsync(ZoneSceneOf(*event.CurrentScene));
    }
};

}  // namespace

DromTask<> EnterBattleHelper::EnterPvPAsync(Scene& zoneScene) {
    const Ref<Scene> scene =
        co_await SceneChangeHelper::SceneChangeTo(zoneScene, std::string(SceneName::Battle), IdGenerater::GenerateId());
    // The battle is built before the first wait, so both screens are created over a finished one.
    BattleContextSystem::BuildScene(*scene);
    scene->AddComponent<SceneBGMComponent>();

    co_await UIBattleHomeUtility::CreateHomeUI(scene);
    co_await UITopBarHelper::Create(scene);
}

void RegisterEnterBattle(TypeList& types) {
    types.Add<EnterPVPStart_EnterPVPScene, LeaveBattle_EnterLobby>();
}

}  // namespace Kivo
