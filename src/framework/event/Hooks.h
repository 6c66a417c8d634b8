#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/entity/Markers.h"
#include "framework/task/DromTask.h"
#include "framework/util/TypeIndex.h"

/// The bases of lifecycle hooks and event handlers. Each is a small `final` struct without state, in the source file
/// of its feature, named in that feature's `Register` function. What one throws is logged, and the others still run.
/// A hook serves exactly its class, never a derived one.
namespace Drom {

class Entity;

enum class HookKind { Awake, Update, LateUpdate, Destroy, Load, Deserialize, AddComponent, GetComponent, Count };

/// A hook as the registry keeps it. `run` is a `void (*)(Entity&, const Args&...)`, and `signature` names those `Args`.
struct Hook {
    size_t entityType;
    HookKind kind;
    size_t signature;
    void (*run)();
};

namespace Detail {

template <HookKind kKind, class Marker, class T, class... Args>
struct HookBase : OutlivesTasks {
    static_assert(std::derived_from<T, Marker>, "the component lacks the marker of this hook");

    template <class System, auto kHook>
    static Hook Bind() {
        void (*run)(Entity&, const Args&...) = [](Entity& self, const Args&... args) {
            System system;
            (system.*kHook)(static_cast<T&>(self), args...);
        };
        return {TypeIndex<T>(), kKind, TypeIndex<IAwake<Args...>>(), reinterpret_cast<void (*)()>(run)};
    }
};

}  // namespace Detail

/// Runs when a `T` has been created and attached.
template <class T, class... Args>
struct AwakeSystem : Detail::HookBase<HookKind::Awake, IAwake<Args...>, T, Args...> {
    virtual void Awake(T& self, Args... args) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::Awake>();
    }
};

/// Runs every frame, for entities in the order they were attached.
template <class T>
struct UpdateSystem : Detail::HookBase<HookKind::Update, IUpdate, T> {
    virtual void Update(T& self) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::Update>();
    }
};

template <class T>
struct LateUpdateSystem : Detail::HookBase<HookKind::LateUpdate, ILateUpdate, T> {
    virtual void LateUpdate(T& self) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::LateUpdate>();
    }
};

/// Runs when a `T` is disposed, after its components and children.
template <class T>
struct DestroySystem : Detail::HookBase<HookKind::Destroy, IDestroy, T> {
    virtual void Destroy(T& self) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::Destroy>();
    }
};

template <class T>
struct LoadSystem : Detail::HookBase<HookKind::Load, ILoad, T> {
    virtual void Load(T& self) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::Load>();
    }
};

template <class T>
struct DeserializeSystem : Detail::HookBase<HookKind::Deserialize, IDeserialize, T> {
    virtual void Deserialize(T& self) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::Deserialize>();
    }
};

/// Runs when a `T` has gained a component.
template <class T>
struct AddComponentSystem : Detail::HookBase<HookKind::AddComponent, IAddComponent, T, Ref<Entity>> {
    virtual void AddComponent(T& self, Ref<Entity> component) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::AddComponent>();
    }
};

/// Runs when a component of a `T` is looked up.
template <class T>
struct GetComponentSystem : Detail::HookBase<HookKind::GetComponent, IGetComponent, T, Ref<Entity>> {
    virtual void GetComponent(T& self, Ref<Entity> component) = 0;

    template <class System>
    static Hook Describe() {
        return System::template Bind<System, &System::GetComponent>();
    }
};

/// A handler as the registry keeps it. Both functions take the payload; neither fails.
struct EventHandler {
    size_t payloadType;
    std::string_view name;
    void (*run)(const void*);
    DromTask<> (*start)(const void*);
};

/// Handles the event `A`. A handler has one of these two, which are not virtual:
///
///     void Run(const A& event);   // does not wait
///     DromTask<> Run(A event);    // may wait
template <class A>
struct AEvent : OutlivesTasks {
    template <class Handler>
    static EventHandler Describe() {
        return {
            .payloadType = TypeIndex<A>(),
            .name = Engine::TypeName<Handler>(),
            .run = [](const void* event) { Handle<Handler>(*static_cast<const A*>(event)).Coroutine(); },
            .start = [](const void* event) { return Handle<Handler>(*static_cast<const A*>(event)); },
        };
    }

private:
    template <class Handler>
    static DromTask<> Handle(const A& event) {
        if constexpr (std::is_void_v<decltype(Handler{}.Run(event))>) {
            Engine::Guarded([&] { Handler{}.Run(event); });
            return DromTask<>::CompletedTask();
        } else {
            return HandleAsync<Handler>(event);
        }
    }

    template <class Handler>
    static DromTask<> HandleAsync(A event) {
        try {
            Handler handler;
            co_await handler.Run(event);
        } catch (const std::exception& exception) {
            Log::Error(exception);
        }
    }
};

}  // namespace Drom
