#pragma once

#include "framework/screen/UIHelper.h"

namespace Kivo {

struct UIBattleHomeComponent;
struct UIBattleingComponent;
struct UIPackageComponent;
struct UISelectChapterComponent;
struct UITeamUpComponent;

namespace EventType {

/// The player wants to go back to the farm.
struct LeaveBattle {
    Ref<Scene> CurrentScene;
};

}  // namespace EventType

/// How the battle's screens reach one another. Each takes the battle scene; a screen that is not open, or whose scene
/// is going, gives nothing and is left alone.
namespace UIBattleHomeUtility {

DromTask<> CreateHomeUI(Ref<Scene> domainScene);
Ref<UIBattleHomeComponent> GetHomeUI(const Ref<Scene>& domainScene);
void ShowHomeUI(const Ref<Scene>& domainScene);
void HideHomeUI(const Ref<Scene>& domainScene);

Ref<UISelectChapterComponent> GetSelectChapterUI(const Ref<Scene>& domainScene);
void ShowSelectChapterUI(const Ref<Scene>& domainScene);
void HideSelectChapterUI(const Ref<Scene>& domainScene);

Ref<UIBattleingComponent> GetBattleingUI(const Ref<Scene>& domainScene);
Ref<UITeamUpComponent> GetTeamUpUI(const Ref<Scene>& domainScene);
Ref<UIPackageComponent> GetPackageUI(const Ref<Scene>& domainScene);

/// False, with a tip, while the team is empty.
bool CheckTeam(const Ref<Scene>& domainScene);

/// Leaves for the farm. The scene that `screen` lives in is disposed, with all its screens, when this returns.
void BackToMainUI(const Entity& screen);

}  // namespace UIBattleHomeUtility
}  // namespace Kivo
