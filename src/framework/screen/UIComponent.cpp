/*
 * Keeps the open screens of each scene by name, and the creators and layers that all scenes share.
 * Opening looks in the scene's table first and goes to the creator only for a name that is not
 * there; removal lets the creator release its resources, then drops and disposes the screen. The
 * shared component must be awake before the first screen opens.
 */
#include "framework/screen/UIComponent.h"

#include "engine/scene/Scenes.h"

namespace Drom {
namespace {

// Each UILayer needs a row here: building a screen looks its layer up with `at`, which throws for
// one that was not filled in.
constexpr std::pair<UILayer, std::string_view> kLayerKeys[] = {
    {UILayer::Hidden, "Hidden"},
    {UILayer::Low, "Low"},
    {UILayer::Mid, "Mid"},
    {UILayer::High, "High"},
};

// The message leaves out the name because both callers wrap it in an error that has it.
AUIEvent& CreatorOf(const UIEventComponent& self, std::string_view uiType) {
    const auto found = self.UIEvents.find(uiType);
    if (found == self.UIEvents.end()) {
        throw std::out_of_range("no creator is registered");
    }
    return *found->second;
}

struct UIEventComponentAwakeSystem final : AwakeSystem<UIEventComponent> {
    void Awake(UIEventComponent& self) override {
        UIEventComponent::Instance = self;

        const Engine::ReferenceCollector& layers = Engine::KeysOf(*Engine::Scenes::Find("/Global/UI"));
        for (const auto& [layer, key] : kLayerKeys) {
            self.UILayers[layer] = layers.Require(key);
            self.UIOrders[layer] = MakeRef<UIOrder>(layer);
        }
        // Creators are collected once, so their types must be registered before this component
        // wakes.
        for (const std::shared_ptr<AUIEvent>& creator : Game::EventSystem().GetTypes<AUIEvent>()) {
            // `emplace` keeps the first of two equal names, so a duplicate is reported here
            // instead of being silently ignored.
            if (!self.UIEvents.emplace(creator->UIType(), creator).second) {
                throw std::logic_error(fmt::format("the screen {} has two creators", creator->UIType()));
            }
        }
    }
};

}  // namespace

DromTask<Ref<UI>> UIComponentSystem::Create(UIComponent& self, std::string uiType, UILayer uiLayer) {
    // For an open screen `uiLayer` has no effect: one opened on Mid and asked for again on High
    // stays on Mid.
    Ref<UI> ui = Get(self, uiType);
    if (!ui) {
        ui = co_await UIEventComponentSystem::OnCreate(*UIEventComponent::Instance, self, uiType, uiLayer);
        // Stored only after the creator has succeeded, so a failed opening leaves no entry.
        self.UIs[uiType] = ui;
    }
    ui->Show();
    co_return ui;
}

DromTask<Ref<UI>> UIComponentSystem::Create(UIComponent& self, std::string parentType, std::string uiType,
                                            UILayer uiLayer) {
    const Ref<UI> parent = Get(self, parentType);
    if (!parent) {
        co_return nullptr;
    }
    const Ref<UI> ui = co_await UIEventComponentSystem::OnCreate(*UIEventComponent::Instance, self, uiType, uiLayer);
    // The sub-screen goes into its parent's table, not into `UIs`, so it is found through the
    // parent's `Get`.
    parent->Add(ui);
    co_return ui;
}

Ref<UI> UIComponentSystem::Get(const UIComponent& self, std::string_view uiType) {
    return self.UIs.GetOrDefault(uiType);
}

void UIComponentSystem::Remove(UIComponent& self, std::string_view uiType) {
    // Holds the screen past the erase, so that it can still be disposed. If the creator throws,
    // the screen stays open and in the table.
    const Ref<UI> ui = Get(self, uiType);
    if (!ui) {
        return;
    }
    // While the game closes, the creators go before the last screens do.
    if (IsAlive(UIEventComponent::Instance)) {
        UIEventComponentSystem::OnRemove(*UIEventComponent::Instance, self, uiType);
    }
    self.UIs.erase(std::string(uiType));
    ui->Dispose();
}

void UIComponentSystem::Show(const UIComponent& self, std::string_view uiType) {
    if (const Ref<UI> ui = Get(self, uiType)) {
        ui->Show();
    }
}

void UIComponentSystem::Hide(const UIComponent& self, std::string_view uiType) {
    if (const Ref<UI> ui = Get(self, uiType)) {
        ui->Hide();
    }
}

DromTask<Ref<UI>> UIEventComponentSystem::OnCreate(UIEventComponent& self, UIComponent& uiComponent, std::string uiType,
                                                   UILayer uiLayer) {
    try {
        // Awaited inside the `try`, so that a failure after a suspension is wrapped too; handing
        // the task on would let it pass by.
        co_return co_await CreatorOf(self, uiType).OnCreate(uiComponent, uiLayer);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("on create ui error: " + uiType));
    }
}

void UIEventComponentSystem::OnRemove(UIEventComponent& self, UIComponent& uiComponent, std::string_view uiType) {
    try {
        CreatorOf(self, uiType).OnRemove(uiComponent);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(fmt::format("on remove ui error: {}", uiType)));
    }
}

void RegisterUIComponents(TypeList& types) {
    types.Add<UIEventComponentAwakeSystem>();
}

}  // namespace Drom
