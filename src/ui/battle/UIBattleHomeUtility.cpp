/*
 * Looks up the battle's screens by scene and screen type, and shows, hides or leaves them. Two
 * components can share one screen: the chapter panel is found on UIBattleHome, and the team and
 * package components both on UIBattleArray. The lookups may give an empty Ref, so callers must
 * test the result, as ShowSelectChapterUI and HideSelectChapterUI do.
 */
#include "ui/battle/UIBattleHomeUtility.h"

#include "config/Language.h"
#include "game/player/Team.h"
#include "ui/battle/UIBattleHome.h"
#include "ui/battle/UIBattleing.h"
#include "ui/battle/UISelectChapter.h"
#include "ui/battle/formation/UIPackage.h"
#include "ui/battle/formation/UITeamUp.h"
#include "view/popups/Tips.h"

namespace Kivo::UIBattleHomeUtility {

// The scene is taken by value so that the coroutine holds its own Ref while it waits; the plain
// lookups can take a reference.
DromTask<> CreateHomeUI(Ref<Scene> domainScene) {
    co_await UIHelper::Create(domainScene, UIType::UIBattleHome, UILayer::Low);
}

Ref<UIBattleHomeComponent> GetHomeUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIBattleHomeComponent>(domainScene, UIType::UIBattleHome);
}

void ShowHomeUI(const Ref<Scene>& domainScene) {
    UIHelper::Show(domainScene, UIType::UIBattleHome);
}

void HideHomeUI(const Ref<Scene>& domainScene) {
    UIHelper::Hide(domainScene, UIType::UIBattleHome);
}

Ref<UISelectChapterComponent> GetSelectChapterUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UISelectChapterComponent>(domainScene, UIType::UIBattleHome);
}

void ShowSelectChapterUI(const Ref<Scene>& domainScene) {
    if (const auto panel = GetSelectChapterUI(domainScene)) {
        UISelectChapterComponetSystem::ShowUI(*panel);
    }
}

void HideSelectChapterUI(const Ref<Scene>& domainScene) {
    if (const auto panel = GetSelectChapterUI(domainScene)) {
        UISelectChapterComponetSystem::HideUI(*panel);
    }
}

Ref<UIBattleingComponent> GetBattleingUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIBattleingComponent>(domainScene, UIType::UIBattleing);
}

Ref<UITeamUpComponent> GetTeamUpUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UITeamUpComponent>(domainScene, UIType::UIBattleArray);
}

Ref<UIPackageComponent> GetPackageUI(const Ref<Scene>& domainScene) {
    return UIHelper::Find<UIPackageComponent>(domainScene, UIType::UIBattleArray);
}

bool CheckTeam(const Ref<Scene>& domainScene) {
    // The player is reached by dereferencing domainScene, so it must not be empty here.
    const bool hasTeam = PlayerComponentSystem::IsVaildTeam(*PlayerComponentUtility::PlayerOf(*domainScene));
    if (!hasTeam) {
        TipsHelper::CreateTips(domainScene, LanguageID::TeamNotFound).Coroutine();
    }
    return hasTeam;
}

// Takes the base Entity so that the home, lose and end screens can all bind it directly to a
// button.
void BackToMainUI(const Entity& screen) {
    // A second finger may lift from another button in the same frame.
    if (!screen.IsDisposed()) {
        Game::EventSystem().Publish(EventType::LeaveBattle{screen.DomainScene()});
    }
}

}  // namespace Kivo::UIBattleHomeUtility
