/*
 * Builds screens out of their bundles and lets callers reach a scene's screens without handling
 * its UIComponent. Building and releasing are the two halves that ScreenCreator calls, while the
 * functions by scene pass on to UIComponentSystem.
 */
#include "framework/screen/UIHelper.h"

#include "engine/scene/Template.h"
#include "framework/resource/ResourcesComponent.h"

namespace Drom {
namespace {

// Empty for an empty scene or one without the component. Create and Get dereference the result, so
// they need a scene that has it; the others check.
Ref<UIComponent> ScreensOf(const Ref<Scene>& scene) {
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

}  // namespace

Ref<UI> Detail::BuildScreen(UIComponent& uiComponent, std::string_view uiType, UILayer uiLayer) {
    const std::string bundle = AssetBundleHelper::StringToAB(uiType);
    // Takes a bundle reference for each screen built, which ReleaseScreen gives back.
    ResourcesComponent::Instance->LoadBundle(bundle);
    const auto asset = ResourcesComponent::Instance->GetAsset(bundle, uiType).As<Engine::Template>();

    const UIEventComponent& shared = *UIEventComponent::Instance;
    const Handle<GameObject> root = Engine::Instantiate(*asset, shared.UILayers.at(uiLayer));
    // Waking the new child takes its draw order, so screens stack in the order they are built.
    return uiComponent.AddChild<UI>(std::string(uiType), root, shared.UIOrders.at(uiLayer));
}

void Detail::ReleaseScreen(std::string_view uiType) {
    // While the game closes, the resources may go before the last screens do.
    if (ResourcesComponent::Instance) {
        ResourcesComponent::Instance->UnloadBundle(AssetBundleHelper::StringToAB(uiType));
    }
}

DromTask<Ref<UI>> UIHelper::Create(const Ref<Scene>& scene, std::string_view uiType, UILayer uiLayer) {
    return UIComponentSystem::Create(*ScreensOf(scene), std::string(uiType), uiLayer);
}

Ref<UI> UIHelper::Get(const Ref<Scene>& scene, std::string_view uiType) {
    return UIComponentSystem::Get(*ScreensOf(scene), uiType);
}

void UIHelper::Remove(const Ref<Scene>& scene, std::string_view uiType) {
    if (const Ref<UIComponent> screens = ScreensOf(scene)) {
        UIComponentSystem::Remove(*screens, uiType);
    }
}

void UIHelper::Show(const Ref<Scene>& scene, std::string_view uiType) {
    if (const Ref<UIComponent> screens = ScreensOf(scene)) {
        UIComponentSystem::Show(*screens, uiType);
    }
}

void UIHelper::Hide(const Ref<Scene>& scene, std::string_view uiType) {
    if (const Ref<UIComponent> screens = ScreensOf(scene)) {
        UIComponentSystem::Hide(*screens, uiType);
    }
}

}  // namespace Drom
