#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Names one listener of one signal.
enum class ListenerId : uint32_t { None = 0 };

/// A list of listeners, called oldest first from a snapshot: a listener may add and remove listeners, or destroy the
/// signal's owner. One that was removed meanwhile is skipped, and one that throws is logged.
/// A copy of a signal has no listeners.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal& /*other*/) {}
    Signal& operator=(const Signal&) = delete;

    ListenerId Add(std::function<void(Args...)> callback) {
        const ListenerId id{++lastId_};
        listeners_.push_back(MakeRef<Listener>(id, std::move(callback)));
        return id;
    }

    void Remove(ListenerId id) {
        const auto found = std::ranges::find(listeners_, id, [](const auto& listener) { return listener->id; });
        if (found != listeners_.end()) {
            (*found)->id = ListenerId::None;
            listeners_.erase(found);
        }
    }

    void Clear() {
        for (const Ref<Listener>& listener : std::exchange(listeners_, {})) {
            listener->id = ListenerId::None;
        }
    }

    bool IsEmpty() const { return listeners_.empty(); }

    void Emit(Args... args) const {
        for (const Ref<Listener>& listener : std::vector(listeners_)) {
            if (listener->id != ListenerId::None) {
                Guarded([&] { listener->callback(args...); });
            }
        }
    }

private:
    struct Listener final : RefCounted {
        Listener(ListenerId id, std::function<void(Args...)> callback) : id(id), callback(std::move(callback)) {}

        ListenerId id;
        std::function<void(Args...)> callback;
    };

    std::vector<Ref<Listener>> listeners_;
    uint32_t lastId_ = 0;
};

}  // namespace Engine
