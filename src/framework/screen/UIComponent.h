#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/screen/UI.h"

namespace Drom {

/// The open screens of one scene. They go with it, without releasing their bundles.
struct UIComponent final : Entity, IAwake<> {
    OrderedMap<std::string, Ref<UI>> UIs;
};

/// Builds one screen, and releases what that took.
struct AUIEvent : Registered {
    virtual std::string_view UIType() const = 0;
    virtual DromTask<Ref<UI>> OnCreate(UIComponent& uiComponent, UILayer uiLayer) = 0;
    virtual void OnRemove(UIComponent& uiComponent) = 0;
};

/// What all screens share: their creators, and the four layers with their draw orders.
struct UIEventComponent final : Entity, IAwake<> {
    static inline Weak<UIEventComponent> Instance;  ///< The one created last.

    std::map<std::string, std::shared_ptr<AUIEvent>, std::less<>> UIEvents;
    std::map<UILayer, Handle<GameObject>> UILayers;
    std::map<UILayer, Ref<UIOrder>> UIOrders;
};

namespace UIComponentSystem {

/// A screen that is open already is shown and returned as it is.
DromTask<Ref<UI>> Create(UIComponent& self, std::string uiType, UILayer uiLayer);
/// Makes a sub-screen of the open screen `parentType`; empty when that is not open.
DromTask<Ref<UI>> Create(UIComponent& self, std::string parentType, std::string uiType, UILayer uiLayer);

Ref<UI> Get(const UIComponent& self, std::string_view uiType);
void Remove(UIComponent& self, std::string_view uiType);
void Show(const UIComponent& self, std::string_view uiType);
void Hide(const UIComponent& self, std::string_view uiType);

}  // namespace UIComponentSystem

/// A failure of the creator is thrown again with the screen's name.
namespace UIEventComponentSystem {

DromTask<Ref<UI>> OnCreate(UIEventComponent& self, UIComponent& uiComponent, std::string uiType, UILayer uiLayer);
void OnRemove(UIEventComponent& self, UIComponent& uiComponent, std::string_view uiType);

}  // namespace UIEventComponentSystem

void RegisterUIComponents(TypeList& types);

}  // namespace Drom
