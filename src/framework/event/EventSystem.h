#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/event/Hooks.h"
#include "framework/event/TypeList.h"
#include "framework/util/IdPages.h"

namespace Drom {

/// The registry: it knows every attached entity, runs the lifecycle hooks and delivers events.
class EventSystem {
public:
    static EventSystem& Instance() { return instance_ != nullptr ? *instance_ : Create(); }

    /// Drops the registry; the next `Instance` is a new, empty one.
    static void Dispose();

    /// Replaces all hooks and handlers. Not from inside one of them.
    void Add(const TypeList& types);

    /// The one instance of each registered class that derives from `Kind`.
    template <std::derived_from<Registered> Kind>
    std::vector<std::shared_ptr<Kind>> GetTypes() const {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& instance : instances_) {
            if (auto match = std::dynamic_pointer_cast<Kind>(instance)) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    // Events

    /// Starts every handler of `A`, in order, and waits for none.
    template <class A>
    void Publish(const A& event) const {
        for (const EventHandler& handler : HandlersOf(TypeIndex<A>())) {
            handler.run(&event);
        }
    }

    /// Starts every handler of `A`, in order, and completes when all have finished. It never fails.
    template <class A>
    DromTask<> PublishAsync(const A& event) const {
        return StartAll(HandlersOf(TypeIndex<A>()), &event);
    }

    // Entities

    /// Defined in the entity's header, inline: every new and every disposed entity comes through here.
    inline void RegisterSystem(Entity& entity, bool isRegister);
    void Remove(int64_t instanceId) { allEntities_.Remove(instanceId); }
    Ref<Entity> Get(int64_t instanceId) const;
    bool IsRegister(int64_t instanceId) const { return allEntities_.Find(instanceId) != nullptr; }
    size_t EntityCount() const { return allEntities_.Count(); }

    /// Which classes have stray entities, and how many entities each class has.
    std::string ToString() const;

    // Hooks

    /// Runs the awake hooks that take exactly these argument types.
    template <class... Args>
    [[gnu::always_inline]] void Awake(Entity& entity, const std::type_identity_t<Args>&... args) const {
        Run<Args...>(HooksOf(entity, HookKind::Awake), entity, args...);
    }
    [[gnu::always_inline]] void Destroy(Entity& entity) const { Run<>(HooksOf(entity, HookKind::Destroy), entity); }
    void Deserialize(Entity& entity) const { Run<>(HooksOf(entity, HookKind::Deserialize), entity); }
    void AddComponent(Entity& owner, Entity& component) const;
    void GetComponent(Entity& owner, Entity& component) const;

    /// One pass each. An entity attached during a pass is reached in the same pass.
    void Update() { RunPass(updates_); }
    void LateUpdate() { RunPass(lateUpdates_); }
    void Load() { RunPass(loaders_); }

private:
    using HookTable = std::array<std::vector<Hook>, static_cast<size_t>(HookKind::Count)>;

    /// One hook's turn on one life of an entity.
    struct Visit {
        Ref<Entity> entity;
        int64_t instanceId;
        void (*run)(Entity&);
    };

    static EventSystem& Create();
    [[noreturn]] static void ThrowAlreadyRegistered(int64_t instanceId);
    static DromTask<> StartAll(std::span<const EventHandler> handlers, const void* event);
    static void RunPass(std::vector<Visit>& queue);

    template <class... Args>
    [[gnu::always_inline]] static void Run(std::span<const Hook> hooks, Entity& entity, const Args&... args) {
        for (const Hook& hook : hooks) {
            if (hook.signature == TypeIndex<IAwake<Args...>>()) {
                Engine::Guarded(
                    [&] { reinterpret_cast<void (*)(Entity&, const Args&...)>(hook.run)(entity, args...); });
            }
        }
    }

    /// Defined in the entity's header.
    inline std::span<const Hook> HooksOf(const Entity& entity, HookKind kind) const;
    std::span<const EventHandler> HandlersOf(size_t payloadType) const {
        return payloadType < allEvents_.size() ? allEvents_[payloadType] : std::span<const EventHandler>();
    }

    static inline EventSystem* instance_ = nullptr;

    /// Where a new entity of a type joins the per-frame passes, in the order load, update, late update.
    struct Tick {
        std::vector<Visit> EventSystem::* queue;
        void (*run)(Entity&);
    };

    void JoinPasses(Entity& entity, const std::vector<Tick>& ticks);

    std::vector<HookTable> typeSystems_;                ///< By entity type index.
    std::vector<std::vector<Tick>> typeTicks_;          ///< By entity type index.
    std::vector<std::vector<EventHandler>> allEvents_;  ///< By payload type index.
    std::vector<std::shared_ptr<Registered>> instances_;
    IdPages<Entity*, 6> allEntities_;
    std::vector<Visit> updates_;
    std::vector<Visit> lateUpdates_;
    std::vector<Visit> loaders_;
};

}  // namespace Drom
