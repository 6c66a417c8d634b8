#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class GameObject;

/// How to make and copy one class of component.
struct ComponentType {
    std::string_view name;
    size_t index;  ///< Its own for this run, and small.
    Ref<Component> (*create)();
    Ref<Component> (*copy)(const Component&);
};

/// One ability of a scene object. Its object owns it; everything else points at it with a `Handle`.
///
/// A component is cloned by its copy constructor (keep running state in a `Transient`), and then the handles listed in
/// `Describe` are pointed at the clone's objects. The hooks below never run on a template, and what they throw is
/// logged.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), type_(other.type_), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    /// The object that carries this component. Not known yet in the constructor.
    GameObject& Owner() const { return Detail::Checked(owner_); }
    const ComponentType& Type() const { return *type_; }

    /// `dynamic_cast`, with the answer remembered for each class of component: widgets ask thousands of times a tick.
    template <class T>
    T* As() {
        static std::vector<std::optional<ptrdiff_t>> offsets;
        constexpr ptrdiff_t kIsNone = -1;
        // NOLINTNEXTLINE(bugprone-casting-through-void): dynamic_cast<void*> finds the whole object
        auto* const whole = static_cast<std::byte*>(dynamic_cast<void*>(this));

        if (type_->index >= offsets.size()) {
            offsets.resize(type_->index + 1);
        }
        std::optional<ptrdiff_t>& offset = offsets[type_->index];
        if (!offset) {
            T* match = dynamic_cast<T*>(this);
            offset = match != nullptr ? reinterpret_cast<std::byte*>(match) - whole : kIsNone;
        }
        return *offset != kIsNone ? reinterpret_cast<T*>(whole + *offset) : nullptr;
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, and on an object that is active in the scene.
    bool IsActive() const { return active_; }

    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// Once, when the object first becomes active in the scene. The whole clone is in place by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update after the first `OnEnable`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`. The object and its other components can still be reached.
    virtual void OnDestroy() {}

    /// The object has moved to another parent.
    virtual void OnParentChanged() {}
    /// The object has gained, lost or reordered a child.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend struct SceneUpdate;

    /// Joins or leaves the per-frame updates.
    virtual void Enlist(bool /*active*/) {}

    void Refresh();
    void TearDown();

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool dying_ = false;
};

/// A component that is called every tick while it is active.
class Behaviour : public Component {
protected:
    virtual void Update() {}
    /// After every `Update`, tween, animation and physics step of the tick.
    virtual void LateUpdate() {}
    /// The game is quitting; the scene is still whole.
    virtual void OnQuit() {}

private:
    friend struct SceneUpdate;

    void Enlist(bool active) final;
};

/// The steps that the runtime takes through all components.
struct SceneUpdate {
    static void Start();
    static void Update();
    static void LateUpdate();
    static void Quit();
};

namespace Detail {
inline size_t componentTypeCount = 0;
}  // namespace Detail

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType kType{
        .name = TypeName<T>(),
        .index = Detail::componentTypeCount++,
        .create = [] { return Ref<Component>(MakeRef<T>()); },
        .copy = [](const Component& from) { return Ref<Component>(MakeRef<T>(static_cast<const T&>(from))); },
    };
    return kType;
}

/// The components that content may name, by their class names.
namespace ComponentRegistry {

void Add(const ComponentType& type);

template <class... T>
void Add() {
    (Add(ComponentTypeOf<T>()), ...);
}

const ComponentType* Find(std::string_view name);
void Clear();

}  // namespace ComponentRegistry
}  // namespace Engine
