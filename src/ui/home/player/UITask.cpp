/*
 * Runs a screen with three tabs: tasks, achievements and the chicken manual. `tabState` decides
 * what is shown, and one function redraws the tab marks and contents from it. Tasks and
 * achievements each switch on an object of the screen, while the manual is a component added to
 * it. A click on a tab changes the state, redraws and remembers the choice for the next opening.
 */
#include "ui/home/player/UITask.h"

#include "framework/screen/UIHelper.h"
#include "game/player/Ids.h"
#include "ui/chicken/UIChickenManual.h"
#include "ui/chicken/widgets/Choices.h"

namespace Kivo {
namespace UITaskComponentSystem {
namespace {

using TabState = UITaskComponent::TabState;

void SetTabState(UITaskComponent& self) {
    Choices::SetTabCheckState(self.taskTab, self.tabState == TabState::Task);
    Choices::SetTabCheckState(self.achievementTab, self.tabState == TabState::Achievement);
    Choices::SetTabCheckState(self.manualTab, self.tabState == TabState::Manual);
    ScreenKeys(self).Require("noTasks")->SetActive(self.tabState == TabState::Task);
    ScreenKeys(self).Require("noAchievements")->SetActive(self.tabState == TabState::Achievement);

    if (self.tabState == TabState::Manual) {
        UIChickenManualComponentSystem::SetActive(*self.AddComponent<UIChickenManualComponent>(), true);
    } else if (const auto manual = self.GetComponent<UIChickenManualComponent>()) {
        UIChickenManualComponentSystem::SetActive(*manual, false);
    }
}

void SetTabState(UITaskComponent& self, TabState tabState) {
    // `std::exchange` stores the new tab and returns the old one, so a click on the current tab
    // neither redraws nor saves.
    if (std::exchange(self.tabState, tabState) != tabState) {
        SetTabState(self);
        Choices::Remember(self, SettingIDs::TaskTab, tabState);
    }
}

Handle<GameObject> BindTab(UITaskComponent& self, std::string_view key, TabState tabState) {
    // The tabs are keyed in the collector of the "tab" object, not in that of the screen.
    const Handle<GameObject> tab = KeysOf(*ScreenKeys(self).Require("tab")).Require(key);
    Choices::SetTabOnClick(tab, self, [tabState](UITaskComponent& screen) { SetTabState(screen, tabState); });
    return tab;
}

void OnReturn(UITaskComponent& self) {
    UIHelper::Remove(self.DomainScene(), UIType::UITask);
}

}  // namespace
}  // namespace UITaskComponentSystem

namespace {

using namespace UITaskComponentSystem;

using UITaskEvent = ScreenCreator<UIType::UITask, UITaskComponent>;

struct UITaskComponentAwakeSystem final : AwakeSystem<UITaskComponent> {
    void Awake(UITaskComponent& self) override {
        Engine::OnClick(ScreenKeys(self).Require("returnBtn"), self, OnReturn);
        self.taskTab = BindTab(self, "task", TabState::Task);
        self.achievementTab = BindTab(self, "achievement", TabState::Achievement);
        self.manualTab = BindTab(self, "manual", TabState::Manual);
        // Reads the setting that `SetTabState` writes on a change of tab.
        self.tabState =
            Choices::Recall(self, SettingIDs::TaskTab, {TabState::Task, TabState::Achievement}, TabState::Manual);
        // Calls the overload that draws without comparing; the other would skip the first drawing,
        // as the state is already set. The three tab handles must be bound by now.
        SetTabState(self);
    }
};

}  // namespace

DromTask<> UITaskHelper::Create(Ref<Scene> domainScene) {
    co_await UIHelper::Create(domainScene, UIType::UITask, UILayer::Mid);
}

void RegisterUITask(TypeList& types) {
    types.Add<UITaskEvent, UITaskComponentAwakeSystem>();
}

}  // namespace Kivo
