#pragma once

#include <string>
#include <vector>

#include "engine/scene/ReferenceCollector.h"
#include "framework/Game.h"

namespace Drom {

enum class UILayer { Hidden = 0, Low = 10, Mid = 20, High = 30 };

/// Hands out the draw orders of one layer: the layer times 100, plus one more than the highest slot in use.
class UIOrder final : public RefCounted {
public:
    explicit UIOrder(UILayer layer) : base_(static_cast<int>(layer) * 100) {}

    int Layer() { return orders_.emplace_back(orders_.empty() ? base_ + 1 : orders_.back() + 1); }
    void Remove(int layerOrder) { std::erase(orders_, layerOrder); }

private:
    int base_;
    std::vector<int> orders_;
};

/// One open screen. The screen's own component hangs on it; disposing it destroys the widgets.
class UI final : public Entity, public IAwake<std::string, Handle<GameObject>, Ref<Drom::UIOrder>> {
public:
    std::string Name;
    Handle<GameObject> RootObject;
    Ref<Drom::UIOrder> UIOrder;
    int LayerOrder = 0;

    void Show() const { RootObject->SetActive(true); }
    void Hide() const { RootObject->SetActive(false); }
    void SetAsFirstSibling() const { RootObject->SetAsFirstSibling(); }

    /// The sub-screen of that name, made on first use from the object of that name below the root.
    Ref<UI> Get(const std::string& name);
    /// Throws when the name is taken.
    void Add(const Ref<UI>& ui);
    void Remove(const std::string& name);

    void Dispose() override;

private:
    OrderedMap<std::string, Ref<UI>> nameChildren_;
};

/// The keys of the screen that `component` hangs on.
Engine::ReferenceCollector& ScreenKeys(const Entity& component);

namespace LayerNames {

inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view UNIT = "Unit";
inline constexpr std::string_view MAP = "Map";
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view HIDDEN = "Hidden";

inline int GetLayerInt(std::string_view name) {
    return static_cast<int>(Engine::LayerNamed(name));
}

inline std::string_view GetLayerStr(int index) {
    return Engine::NameOf(static_cast<Engine::Layer>(index));
}

}  // namespace LayerNames

void RegisterUI(TypeList& types);

}  // namespace Drom
