#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/core/Listener.h"
#include "combat/core/Vocabulary.h"
#include "framework/task/DromCancellationToken.h"

namespace Fraymo {

class Entity;
class MasterEntity;

/// Stands for one exact class of entity, component or event; compared by address.
struct TypeTag {
    std::string_view name;
};

template <class T>
inline constexpr TypeTag kTypeTag{Engine::TypeName<T>()};

/// One piece of behaviour of an entity, which owns it. While it is enabled it is updated every frame, later ones first.
///
/// A class hides `Setup` with the arguments that `AddComponent` is to be given.
class Component : public Engine::RefCounted {
public:
    void Setup() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

    void Dispose();
    bool IsDisposed() const { return disposed_; }

    /// The owning entity as a `T`; empty when it is none.
    template <class T = Entity>
    Ptr<T> GetEntity() const {
        return dynamic_cast<T*>(entity_.Get());
    }

    /// These three work on the owning entity.
    template <class Event>
    const Event& Publish(const Event& event) const;
    template <class Event>
    ListenerHandle Subscribe(std::function<void(const Event&)> handler) const;
    static void UnSubscribe(const ListenerHandle& listener) { listener->Remove(); }

    bool Disable() const { return !Enable; }

    /// The name of its class; empty until it is added.
    std::string_view TypeName() const { return type_ != nullptr ? type_->name : std::string_view(); }

    bool Enable = true;

private:
    friend class Entity;

    Weak<Entity> entity_;
    const TypeTag* type_ = nullptr;
    bool disposed_ = false;
};

/// A component of a `T`.
template <class T>
class EntityComponent : public Component {
public:
    /// Empty when the owner is no `T`.
    Ptr<T> OwnerEntity() const {
        if (!owner_) {
            owner_ = GetEntity<T>().Get();
        }
        return owner_.Get();
    }

private:
    mutable Weak<T> owner_;
};

/// Anything that exists during a battle. Entities form one tree under the `MasterEntity`.
///
/// A parent owns its children; whatever points sideways or up is `Weak`. A destroyed entity stays readable until the
/// frame ends, and for as long as a coroutine or a `Ref` holds it. It has no components then, its listeners are removed
/// and its waits have ended.
///
/// A class hides `Awake` with the arguments that it is to be created with.
class Entity : public Engine::RefCounted {
public:
    /// Writes a debug line for every creation, new component and disposal.
    static inline bool EnableLog = false;

    /// A new entity under the master. It is its parent's child by the time it wakes.
    template <std::derived_from<Entity> T, class... Args>
    static Ref<T> Create(Args&&... args) {
        return CreateWithParent<T>(Master(), std::forward<Args>(args)...);
    }

    template <std::derived_from<Entity> T, class... Args>
    static Ref<T> CreateWithParent(Entity& parent, Args&&... args) {
        const Ref<T> entity = MakeRef<T>();
        Register(*entity, kTypeTag<T>, parent);
        entity->Awake(std::forward<Args>(args)...);
        return entity;
    }

    template <std::derived_from<Entity> T, class... Args>
    Ref<T> CreateChild(Args&&... args) {
        return CreateWithParent<T>(*this, std::forward<Args>(args)...);
    }

    /// `OnDestroy`, then the children from last to first, then the components. Harmless the second time.
    static void Destroy(Entity& entity);

    void Awake() {}
    /// Called every frame when the entity has an `UpdateComponent`.
    virtual void Update() {}

    bool IsDisposed() const { return InstanceId == 0; }
    const TypeTag& ExactType() const { return *type_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    // The tree

    /// The parent as a `T`; empty when it is none.
    template <class T = Entity>
    Ptr<T> GetParent() const {
        return dynamic_cast<T*>(parent_.Get());
    }

    /// Leaves the child in its previous parent's lists; `SetParent` moves it.
    void AddChild(Entity& child);
    /// The child then names the master as its parent, without being among the master's children.
    void RemoveChild(Entity& child);
    void SetParent(Entity* parent);

    /// Snapshots, oldest first.
    std::vector<Ref<Entity>> GetChildren() const;
    template <class T>
    std::vector<Ref<Entity>> GetTypeChildren() const {
        return ChildrenOfType(kTypeTag<T>);
    }

    // Components: at most one of each exact class

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        const Ref<T> component = MakeRef<T>();
        Attach(*component, kTypeTag<T>);
        component->Setup(std::forward<Args>(args)...);
        if (OnAddComponentAction) {
            OnAddComponentAction(*component);
        }
        return *component;
    }

    template <std::derived_from<Component> T>
    Ptr<T> GetComponent() const {
        const auto found = components_.find(&kTypeTag<T>);
        return found != components_.end() ? static_cast<T*>(found->second.Get()) : nullptr;
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        const Ptr<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// Throws when there is none.
    template <std::derived_from<Component> T>
    void RemoveComponent() {
        Detach(kTypeTag<T>);
    }

    // Events of this one entity, by exact class; handlers run oldest first

    template <class Event>
    const Event& Publish(const Event& event) const {
        Dispatch(kTypeTag<Event>, &event);
        return event;
    }

    template <class Event>
    ListenerHandle Subscribe(std::function<void(const Event&)> handler) {
        return Listen(kTypeTag<Event>, [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const Event*>(event));
        });
    }

    static void UnSubscribe(const ListenerHandle& listener) { listener->Remove(); }

    /// Removes the listener when this entity is destroyed, so its callback may capture `this`.
    void Own(ListenerHandle listener);

    /// Waits on the wall clock, whatever the speed of the game. False when this entity was destroyed first.
    DromTask<bool> Wait(int64_t milliseconds);

    int64_t Id = 0;
    int64_t InstanceId = 0;  ///< 0 once destroyed.

    std::function<void(const std::string&)> OnNameChangedAction;
    std::function<void(Component&)> OnAddComponentAction;
    std::function<void(Component&)> OnRemoveComponentAction;
    std::function<void(Entity&)> OnAddChildAction;
    std::function<void(Entity&)> OnRemoveChildAction;

protected:
    virtual void OnDestroy() {}
    virtual void OnSetParent(Entity& /*parent*/) {}

private:
    friend class MasterEntity;

    static Entity& Master();
    static void Register(Entity& entity, const TypeTag& type, Entity& parent);

    void Dispose();
    std::vector<Ref<Entity>> ChildrenOfType(const TypeTag& type) const;
    void Attach(Component& component, const TypeTag& type);
    void Detach(const TypeTag& type);
    void Dispatch(const TypeTag& type, const void* event) const;
    ListenerHandle Listen(const TypeTag& type, std::function<void(const void*)> handler);

    const TypeTag* type_ = nullptr;
    std::string name_;
    Weak<Entity> parent_;
    OrderedMap<const TypeTag*, Ref<Component>> components_;
    std::vector<ListenerHandle> ownListeners_;
    Ref<Drom::DromCancellationToken> waits_;
    bool dying_ = false;
};

template <class Event>
const Event& Component::Publish(const Event& event) const {
    return entity_->Publish(event);
}

template <class Event>
ListenerHandle Component::Subscribe(std::function<void(const Event&)> handler) const {
    return entity_->Subscribe(std::move(handler));
}

/// Has its entity's `Update` called every frame.
class UpdateComponent final : public EntityComponent<Entity> {
public:
    void Update() override { OwnerEntity()->Update(); }
};

}  // namespace Fraymo
