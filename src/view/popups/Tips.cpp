#include "view/popups/Tips.h"

#include "config/Language.h"
#include "framework/timer/TimerComponent.h"

namespace Kivo {
namespace {

constexpr int kShownMs = 1500;

using UITipsEvent = ScreenCreator<UIType::UITips>;

struct UITipsComponentAwakeSystem final : AwakeSystem<UITipsComponent, std::string> {
    void Awake(UITipsComponent& self, std::string text) override {
        self.tip = ScreenKeys(self).Require<Engine::Text>("Text");
        self.tip->SetText(std::move(text));
    }
};

struct TipsFinish_RemoveLoginUI final : AEvent<EventType::TipsFinish> {
    void Run(const EventType::TipsFinish& event) { UIHelper::Remove(event.ZoneScene, UIType::UITips); }
};

}  // namespace

DromTask<> TipsHelper::CreateTips(Ref<Scene> scene, int languageID) {
    const std::string text = Language::GetString(languageID);
    if (text.empty()) {
        Log::Warning("language {} not found", languageID);
        co_return;
    }
    co_await CreateTips(scene, text);
}

DromTask<> TipsHelper::CreateTips(Ref<Scene> scene, std::string tips) {
    co_await UIHelper::Create<UITipsComponent>(scene, UIType::UITips, UILayer::High, tips);
    co_await TimerComponent::Instance->WaitAsync(kShownMs);
    co_await Game::EventSystem().PublishAsync(EventType::TipsFinish{scene});
}

void RegisterTips(TypeList& types) {
    types.Add<UITipsEvent, UITipsComponentAwakeSystem, TipsFinish_RemoveLoginUI>();
}

}  // namespace Kivo
