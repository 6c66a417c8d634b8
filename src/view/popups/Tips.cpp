#include "view/popups/Tips.h"

#include "config/Language.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "framework/timer/TimerComponent.h"

namespace Kivo {
namespace {

constexpr int kShownMs = 1500;

using UITipsEvent = ScreenCreator<UIType::UITips>;

/// A longer text, such as a refusal that the platform words, ends in an ellipsis: the tip stays clear of a screen's
/// title and of its buttons.
constexpr int kMostLines = 5;

/// The key of the place that a screen without a dock keeps clear for tips.
constexpr std::string_view kTipSpot = "TipSpot";

/// A tip lies above the dock's place, which on a screen without a dock may hold its buttons. When the topmost screen
/// below the tip names a place for tips, the tip moves up or down to the middle of it.
void PlaceOverTheScreenBelow(UITipsComponent& self) {
    const Ref<UI> tips = self.GetParent<UI>();
    const Ref<UIComponent> screens = tips->GetParent<UIComponent>();
    Ref<UI> below;
    for (const auto& [name, ui] : screens->UIs) {
        if (ui != tips && ui->RootObject->IsActiveSelf() && (!below || ui->LayerOrder > below->LayerOrder)) {
            below = ui;
        }
    }
    const Handle<GameObject> spot = below ? Engine::KeysOf(*below->RootObject).GetObject(kTipSpot) : nullptr;
    if (!spot || !spot->IsActiveInHierarchy()) {
        return;
    }

    const Handle<Engine::RectTransform> toast = ScreenKeys(self).Require<Engine::RectTransform>("Toast");
    const Handle<GameObject> parent = toast->Owner().Parent();
    const Vec2 from = parent->InverseTransformPoint(Vec3(toast->ScreenRect().Center(), 0));
    const Vec2 to =
        parent->InverseTransformPoint(Vec3(spot->GetComponent<Engine::RectTransform>()->ScreenRect().Center(), 0));
    toast->SetAnchoredPosition(toast->AnchoredPosition() + Vec2(0, to.y - from.y));
}

void KeepToAFewLines(const UITipsComponent& self) {
    Engine::Text& text = *self.tip;
    const Handle<Engine::RectTransform> box = text.Owner().GetComponent<Engine::RectTransform>();
    const float most = kMostLines * text.style.lineHeight * text.style.size;
    if (text.PreferredHeight(box->Size().x).value_or(0) > most) {
        box->SetHeight(most);
        text.style.minSize = text.style.size;
        Engine::Layout::Rebuild(text.Owner());
    }
}

struct UITipsComponentAwakeSystem final : AwakeSystem<UITipsComponent, std::string> {
    void Awake(UITipsComponent& self, std::string text) override {
        self.tip = ScreenKeys(self).Require<Engine::Text>("Text");
        self.tip->SetText(std::move(text));
        KeepToAFewLines(self);
        PlaceOverTheScreenBelow(self);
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
