#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Names.h"
#include "framework/entity/IdGenerater.h"
#include "framework/entity/Markers.h"
#include "framework/event/EventSystem.h"
#include "framework/util/IdPages.h"
#include "framework/util/TypeIndex.h"

namespace Drom {

class Entity;
class Scene;

/// One exact class of entity, at run time.
struct EntityType {
    std::string_view name;
    size_t index;
    Ref<Entity> (*construct)();
};

template <class T>
const EntityType& EntityTypeOf();

namespace Detail {

template <class T>
concept HasAwakeMarker = requires(T& entity) { []<class... Args>(IAwake<Args...>&) {}(entity); };

}  // namespace Detail

/// Asks for an entity from `ObjectPool`. Its fields keep their last values, so its awake hook must set them all.
struct FromPool {};

/// A node of the game's tree: it owns at most one component of each exact class, and children by id.
///
/// Disposing is not freeing. `Dispose` runs the hooks and unlinks the entity; its fields stay readable for as long as a
/// `Ref` or a coroutine holds it, and at least until the frame ends. Point sideways or upwards with `Weak`.
class Entity : public RefCounted {
    // The flags first, in the padding of the header, so that they, the ids, the type and the links fill the first
    // 64 bytes. The family and the place among siblings follow, and then the subclass's own fields.
    bool isComponent_ = false;
    bool isFromPool_ = false;
    bool isCreated_ = false;

public:
    Entity() = default;
    Entity(const Entity&) = delete;
    ~Entity() override;

    /// A component has its owner's id.
    int64_t Id = 0;
    /// Names this life of the entity: 0 before it is attached and after it is disposed.
    int64_t InstanceId = 0;

    bool IsDisposed() const { return InstanceId == 0; }
    bool IsComponent() const { return isComponent_; }
    bool IsFromPool() const { return isFromPool_; }
    const EntityType& Type() const { return Engine::Detail::Checked(type_); }
    std::string ToString() const { return std::string(Type().name); }

    /// Components first, then children, each oldest first; then this entity's destroy hooks, which still see its parent
    /// and domain. What a hook adds to the entity meanwhile is disposed with it. Disposing twice is harmless.
    virtual void Dispose();

    // Looking around

    Ref<Entity> Parent() const { return parent_; }

    /// Empty when the parent is no `T`.
    template <class T>
    Ref<T> GetParent() const {
        return dynamic_cast<T*>(parent_);
    }

    /// The nearest scene at or above this entity; empty once it is disposed.
    Ref<Scene> DomainScene() const;

    /// By exact class: a derived component is not found under its base.
    template <class K>
    Ref<K> GetComponent() const {
        return static_cast<K*>(FindComponent(EntityTypeOf<K>()));
    }
    Ref<Entity> GetComponent(const EntityType& type) const { return FindComponent(type); }

    template <class K>
    Ref<K> GetChild(int64_t id) const {
        const Ref<Entity>* slot = family_ ? family_->children.SlotOf(id) : nullptr;
        Entity* child = slot != nullptr ? slot->Get() : nullptr;
        if (child == nullptr) {
            return nullptr;
        }
        return child->type_ == &EntityTypeOf<K>() ? static_cast<K*>(child) : dynamic_cast<K*>(child);
    }

    /// Snapshots, oldest first.
    std::vector<Ref<Entity>> Children() const;
    std::vector<Ref<Entity>> Components() const;
    size_t ChildCount() const { return family_ ? family_->children.Count() : 0; }

    // Growing and pruning. The arguments are those of the new entity's `IAwake<...>`.

    /// When there is a `K` already, that one is returned and sees no second awake.
    template <class K, class... Args>
    Ref<K> AddComponent(Args&&... args) {
        return AddComponentFrom<K>(false, std::forward<Args>(args)...);
    }
    template <class K, class... Args>
    Ref<K> AddComponent(FromPool /*tag*/, Args&&... args) {
        return AddComponentFrom<K>(true, std::forward<Args>(args)...);
    }
    Ref<Entity> AddComponent(const EntityType& type, bool isFromPool = false);
    /// Attaches a ready-made entity, with no new id and no awake.
    Ref<Entity> AddComponent(const Ref<Entity>& component);

    template <class T, class... Args>
    Ref<T> AddChild(Args&&... args) {
        return AddChildWithId<T>(IdGenerater::GenerateId(), std::forward<Args>(args)...);
    }
    /// Throws when the id is taken.
    template <class T, class... Args>
    Ref<T> AddChildWithId(int64_t id, Args&&... args) {
        return AddChildFrom<T>(false, id, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    Ref<T> AddChildWithId(int64_t id, FromPool /*tag*/, Args&&... args) {
        return AddChildFrom<T>(true, id, std::forward<Args>(args)...);
    }
    /// Moves an entity here, with no new id and no awake.
    Ref<Entity> AddChild(const Ref<Entity>& child);

    template <class K>
    void RemoveComponent() {
        RemoveComponent(EntityTypeOf<K>());
    }
    void RemoveComponent(const EntityType& type);
    void RemoveComponent(Entity& component);

    /// A new entity that hangs in no tree yet.
    static Ref<Entity> Create(const EntityType& type, bool isFromPool = false);

    // Stored trees

    /// An entity that is being read back. Its deserialize hooks run when its tree is attached.
    static Ref<Entity> Restore(const EntityType& type, int64_t id);
    /// Puts a restored entity under this restored one.
    void AdoptRestored(const Ref<Entity>& entity, bool asComponent);
    /// The components and children that are marked `ISerializeToEntity`.
    std::vector<Ref<Entity>> SerializedParts() const;

protected:
    /// Makes this entity the root of its own domain; for `Scene`.
    void BecomeDomain(Scene& self, const EntityType& type, Entity* parent);

private:
    /// The marker decides the types of the arguments, so that "text" reaches a hook that takes a `std::string`.
    // The creation path is inlined whole: timers and flights make entities every frame.
    template <class... Declared>
    [[gnu::always_inline]] static void AwakeAs(Entity& entity, const IAwake<Declared...>& /*marker*/,
                                               std::type_identity_t<Declared>... args) {
        EventSystem::Instance().Awake<Declared...>(entity, args...);
    }

    template <class T, class... Args>
    [[gnu::always_inline]] static void RunAwake(T& entity, Args&&... args) {
        if constexpr (requires { AwakeAs(entity, entity, std::forward<Args>(args)...); }) {
            AwakeAs(entity, entity, std::forward<Args>(args)...);
        } else if constexpr (std::derived_from<T, IAwake<std::decay_t<Args>...>>) {
            // With several markers the arguments must name theirs exactly.
            EventSystem::Instance().Awake<std::decay_t<Args>...>(entity, args...);
        } else {
            static_assert(sizeof...(Args) == 0 && !Detail::HasAwakeMarker<T>,
                          "the creation arguments do not match the entity's IAwake<...>");
        }
    }

    template <class K, class... Args>
    Ref<K> AddComponentFrom(bool isFromPool, Args&&... args) {
        if (Entity* existing = PeekComponent(EntityTypeOf<K>())) {
            return static_cast<K*>(existing);
        }
        const Ref<K> component = static_cast<K*>(Spawn(EntityTypeOf<K>(), isFromPool, Id, true).Get());
        RunAwake(*component, std::forward<Args>(args)...);
        EventSystem::Instance().AddComponent(*this, *component);
        return component;
    }

    template <class T, class... Args>
    Ref<T> AddChildFrom(bool isFromPool, int64_t id, Args&&... args) {
        const Ref<T> child = static_cast<T*>(Spawn(EntityTypeOf<T>(), isFromPool, id, false).Get());
        RunAwake(*child, std::forward<Args>(args)...);
        return child;
    }

    Ref<Entity> Spawn(const EntityType& type, bool isFromPool, int64_t id, bool asComponent);
    Entity* PeekComponent(const EntityType& type) const;
    Entity* FindComponent(const EntityType& type) const;
    void AttachTo(Entity& parent, bool asComponent);
    void FileUnder(Entity& parent, bool asComponent);
    void LeaveParent();
    void SetDomain(Scene& domain);
    /// Until none is left, as hooks may add more.
    void DisposeParts();

    /// An entity's components and children, made with the first of them and kept for its later lives. Most entities
    /// have neither, so they stay small, and a leaf that comes and goes every frame touches fewer cache lines.
    struct Family {
        std::vector<std::pair<const EntityType*, Ref<Entity>>> components;
        IdPages<Ref<Entity>, 3> children;
        uint64_t filed = 0;  ///< Children ever filed here, which orders them.
    };

    /// The family, made on first use.
    Family& Kin();
    bool HasComponents() const { return family_ && !family_->components.empty(); }

    const EntityType* type_ = nullptr;
    Entity* parent_ = nullptr;
    Scene* domain_ = nullptr;
    std::unique_ptr<Family> family_;
    uint64_t placeAmongSiblings_ = 0;
};

/// Not empty and not disposed; for a `Ref` or a `Weak` that was kept across a wait.
bool IsAlive(const auto& entity) {
    return entity && !entity->IsDisposed();
}

template <class T>
const EntityType& EntityTypeOf() {
    static_assert(std::derived_from<T, Entity>);
    static const EntityType type{
        .name = Engine::TypeName<T>(),
        .index = TypeIndex<T>(),
        .construct = []() -> Ref<Entity> {
            if constexpr (std::default_initializable<T>) {
                return MakeRef<T>();
            } else {
                throw std::logic_error(std::string(Engine::TypeName<T>()) + " has its own factory");
            }
        },
    };
    return type;
}

// The registry's steps for one entity, here where an entity is complete.

[[gnu::always_inline]] inline void EventSystem::RegisterSystem(Entity& entity, bool isRegister) {
    if (!isRegister) {
        allEntities_.Remove(entity.InstanceId);
    } else if (!allEntities_.Add(entity.InstanceId, &entity)) [[unlikely]] {
        ThrowAlreadyRegistered(entity.InstanceId);
    } else if (const size_t type = entity.Type().index; type < typeTicks_.size() && !typeTicks_[type].empty()) {
        JoinPasses(entity, typeTicks_[type]);
    }
}

inline std::span<const Hook> EventSystem::HooksOf(const Entity& entity, HookKind kind) const {
    const size_t type = entity.Type().index;
    return type < typeSystems_.size() ? typeSystems_[type][static_cast<size_t>(kind)] : std::span<const Hook>();
}

}  // namespace Drom
