/*
 * Ties a screen to its root object, its place in the draw order and its named sub-screens. Waking
 * takes a slot from the order list that the screens of a layer share, and disposal gives it back.
 * Sub-screens use their parent's list, so they draw above it: a first screen on Mid gets 2001 and
 * its first sub-screen 2002.
 */
#include "framework/screen/UI.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Drom {
namespace {

struct UIAwakeSystem final : AwakeSystem<UI, std::string, Handle<GameObject>, Ref<UIOrder>> {
    void Awake(UI& self, std::string name, Handle<GameObject> root, Ref<UIOrder> order) override {
        self.Name = std::move(name);
        self.RootObject = root;
        self.UIOrder = order;
        self.LayerOrder = order->Layer();

        root->layer = Engine::Layer::UI;
        const Handle<Engine::Canvas> canvas = root->GetComponent<Engine::Canvas>();
        canvas->sortingOrder = self.LayerOrder;
        canvas->worldCamera = Engine::Scenes::Find("/Global/UICamera")->GetComponent<Engine::Camera>();
    }
};

}  // namespace

Ref<UI> UI::Get(const std::string& name) {
    if (!nameChildren_.contains(name)) {
        if (const Handle<GameObject> object = RootObject->FindDescendant(name)) {
            Add(AddChild<UI>(name, object, UIOrder));
        }
    }
    // Empty when no object of that name exists below the root.
    return nameChildren_.GetOrDefault(name);
}

void UI::Add(const Ref<UI>& ui) {
    if (!nameChildren_.emplace(ui->Name, ui).second) {
        throw std::logic_error(fmt::format("{} already has a sub-screen {}", Name, ui->Name));
    }
}

void UI::Remove(const std::string& name) {
    // This reference keeps the child alive after the erase, even if `name` is the child's own
    // `Name`.
    if (const Ref<UI> ui = nameChildren_.GetOrDefault(name)) {
        nameChildren_.erase(name);
        ui->Dispose();
    }
}

void UI::Dispose() {
    if (IsDisposed()) {
        return;
    }
    Entity::Dispose();
    // The map is emptied first, so that nothing reached from a child's disposal can change it
    // during the loop.
    for (const auto& [name, child] : std::exchange(nameChildren_, {})) {
        child->Dispose();
    }
    UIOrder->Remove(LayerOrder);

    // The widgets last until the frame ends, and must take no more touches until then.
    if (RootObject) {
        Hide();
        RootObject->Destroy();
    }
}

Engine::ReferenceCollector& ScreenKeys(const Entity& component) {
    return Engine::KeysOf(*component.GetParent<UI>()->RootObject);
}

void RegisterUI(TypeList& types) {
    types.Add<UIAwakeSystem>();
}

}  // namespace Drom
