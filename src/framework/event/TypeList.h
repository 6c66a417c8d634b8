#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/scene/Component.h"
#include "framework/event/Hooks.h"

namespace Drom {

/// The base of classes that the game keeps one instance of and finds by their kind: screen creators, typed timers.
struct Registered : OutlivesTasks {
    virtual ~Registered() = default;
};

/// The game's hooks, handlers, screen creators, scene components and kinds of asset, in the order they were added.
/// Each feature has a `Register` function that adds its own; nothing registers itself.
class TypeList {
public:
    template <class... T>
    void Add() {
        (AddOne<T>(), ...);
    }

    /// Puts the named handlers of `A` first, in this order. Throws when one of them is not on the list.
    template <class A>
    void Order(std::initializer_list<std::string_view> handlerNames) {
        Order(TypeIndex<A>(), handlerNames);
    }

    /// Lets content name the scene components and kinds of asset on this list.
    void RegisterComponents() const;

    std::vector<Hook> hooks;
    std::vector<EventHandler> handlers;
    std::vector<std::shared_ptr<Registered>> instances;
    std::vector<const Engine::ComponentType*> components;
    std::vector<void (*)()> assetKinds;

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Engine::Component>) {
            components.push_back(&Engine::ComponentTypeOf<T>());
        } else if constexpr (std::derived_from<T, Engine::Asset>) {
            assetKinds.push_back(&Engine::Assets::RegisterDocument<T>);
        } else if constexpr (std::derived_from<T, Registered>) {
            instances.push_back(std::make_shared<T>());
        } else {
            File(T::template Describe<T>());
        }
    }

    void File(Hook hook) { hooks.push_back(hook); }
    void File(EventHandler handler) { handlers.push_back(handler); }
    void Order(size_t payloadType, std::initializer_list<std::string_view> handlerNames);
};

}  // namespace Drom
