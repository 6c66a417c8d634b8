#pragma once

#include "framework/screen/UIComponent.h"
#include "framework/screen/UIType.h"

/// Everything that the code of a screen needs from the screen manager.
namespace Drom {

namespace Detail {

/// Loads the screen's bundle and puts a copy of its asset on the layer.
Ref<UI> BuildScreen(UIComponent& uiComponent, std::string_view uiType, UILayer uiLayer);
void ReleaseScreen(std::string_view uiType);

}  // namespace Detail

/// The creator of the screen `kName`. It adds `Component` to the new screen; leave that out for a screen whose opener
/// adds the component, with arguments.
///
///     using UILoginEvent = ScreenCreator<UIType::UILogin, UILoginComponent>;
template <const std::string_view& kName, class Component = void>
struct ScreenCreator final : AUIEvent {
    std::string_view UIType() const override { return kName; }

    DromTask<Ref<UI>> OnCreate(UIComponent& uiComponent, UILayer uiLayer) override {
        const Ref<UI> ui = Detail::BuildScreen(uiComponent, kName, uiLayer);
        if constexpr (!std::is_void_v<Component>) {
            ui->AddComponent<Component>();
        }
        return DromTask<Ref<UI>>::FromResult(ui);
    }

    void OnRemove(UIComponent& /*uiComponent*/) override { Detail::ReleaseScreen(kName); }
};

/// Opens, finds and closes the screens of a scene by name.
namespace UIHelper {

/// The screen is open when this returns. One that was open already is shown again and keeps its place.
DromTask<Ref<UI>> Create(const Ref<Scene>& scene, std::string_view uiType, UILayer uiLayer);

namespace Detail {

template <class T, class... Args>
DromTask<Ref<UI>> AddWhenOpen(DromTask<Ref<UI>> opening, Args... args) {
    const Ref<UI> ui = co_await opening;
    ui->AddComponent<T>(std::move(args)...);
    co_return ui;
}

}  // namespace Detail

/// Opens the screen and adds a `T` with `args`. A screen that has its `T` already ignores them.
template <class T, class... Args>
DromTask<Ref<UI>> Create(const Ref<Scene>& scene, std::string_view uiType, UILayer uiLayer, Args... args) {
    return Detail::AddWhenOpen<T>(Create(scene, uiType, uiLayer), std::move(args)...);
}

/// Empty when the screen is not open.
Ref<UI> Get(const Ref<Scene>& scene, std::string_view uiType);

/// The component `T` of an open screen; empty when the scene, the screen or the component is gone.
template <class T>
Ref<T> Find(const Ref<Scene>& scene, std::string_view uiType) {
    const Ref<UI> ui = IsAlive(scene) ? Get(scene, uiType) : nullptr;
    return ui ? ui->GetComponent<T>() : nullptr;
}

/// These do nothing when the scene is empty or the screen is not open.
void Remove(const Ref<Scene>& scene, std::string_view uiType);
void Show(const Ref<Scene>& scene, std::string_view uiType);
void Hide(const Ref<Scene>& scene, std::string_view uiType);

}  // namespace UIHelper
}  // namespace Drom
