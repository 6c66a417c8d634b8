/*
 * Shows a progress bar while scenes change. SceneChangeStart opens the screen, Update copies the
 * progress of the change into the bar, and SceneChangeFinish fills the bar, waits and removes the
 * screen. Start and finish take the scene from different places, so both must lead to the same one
 * for the screen to be found again.
 */
#include "shell/UILoading.h"

#include "framework/screen/UIHelper.h"
#include "framework/timer/TimerComponent.h"
#include "shell/SceneChange.h"

namespace Kivo {
namespace {

constexpr int kFullBarMs = 500;

void SetBarFull(UILoadingComponent& self) {
    self.image->SetFillAmount(1);
}

using UILoadingEvent = ScreenCreator<UIType::UILoading, UILoadingComponent>;

struct UILoadingComponentAwakeSystem final : AwakeSystem<UILoadingComponent> {
    void Awake(UILoadingComponent& self) override {
        self.bar = ScreenKeys(self).Require("bar");
        self.image = self.bar->GetComponent<Engine::Image>();
        self.image->SetFillAmount(0);
    }
};

struct UILoadingComponentUpdateSystem final : UpdateSystem<UILoadingComponent> {
    void Update(UILoadingComponent& self) override {
        // Without a change component the bar keeps its last fill. Process counts in hundredths: 40
        // gives 0.4.
        if (const auto change = Game::Scene()->GetComponent<SceneChangeComponent>()) {
            self.image->SetFillAmount(static_cast<float>(SceneChangeComponentSystem::Process(*change)) / 100);
        }
    }
};

struct SceneChangeStart_UILoading final : AEvent<EventType::SceneChangeStart> {
    DromTask<> Run(EventType::SceneChangeStart event) {
        const Ref<Scene> scene = CurrentScenesComponentSystem::CurrentScene(*event.ZoneScene);
        co_await UIHelper::Create(scene, UIType::UILoading, UILayer::Mid);
    }
};

struct SceneChangeFinish_UILoading final : AEvent<EventType::SceneChangeFinish> {
    // The event is taken by value because CurrentScene is still needed after the wait, when a
    // reference to the caller's event might no longer hold.
    DromTask<> Run(EventType::SceneChangeFinish event) {
        if (const auto loading = UIHelper::Find<UILoadingComponent>(event.CurrentScene, UIType::UILoading)) {
            SetBarFull(*loading);
        }
        co_await TimerComponent::Instance->WaitAsync(kFullBarMs);
        UIHelper::Remove(event.CurrentScene, UIType::UILoading);
    }
};

}  // namespace

void RegisterUILoading(TypeList& types) {
    types.Add<UILoadingEvent, UILoadingComponentAwakeSystem, UILoadingComponentUpdateSystem, SceneChangeStart_UILoading,
              SceneChangeFinish_UILoading>();
}

}  // namespace Kivo
