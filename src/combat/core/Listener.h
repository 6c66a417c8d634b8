#pragma once

#include <functional>
#include <vector>

#include "combat/core/Vocabulary.h"

namespace Fraymo {

/// One subscription to an event, an action point or a condition. It lasts until it is removed or what it listens to
/// is gone; letting go of the handle changes nothing.
class Listener : public Engine::RefCounted {
public:
    /// Harmless the second time, and from inside any listener.
    virtual void Remove() { removed_ = true; }

    bool IsRemoved() const { return removed_; }

private:
    bool removed_ = false;
};

using ListenerHandle = Ref<Listener>;

/// Calls its listeners from a snapshot: one added meanwhile is not called, and neither is one removed meanwhile.
/// What a listener throws ends the walk and reaches the caller.
template <class Argument>
class ListenerList {
public:
    using Callback = std::function<void(Argument)>;

    ListenerHandle Add(Callback callback) {
        std::erase_if(entries_, [](const Ref<Entry>& entry) { return entry->IsRemoved(); });
        return entries_.emplace_back(MakeRef<Entry>(std::move(callback)));
    }

    void CallOldestFirst(Argument argument) const { Call(std::vector(entries_), argument); }
    void CallNewestFirst(Argument argument) const { Call({entries_.rbegin(), entries_.rend()}, argument); }

private:
    struct Entry final : Listener {
        explicit Entry(Callback callback) : callback(std::move(callback)) {}

        Callback callback;
    };

    static void Call(const std::vector<Ref<Entry>>& snapshot, Argument argument) {
        for (const Ref<Entry>& entry : snapshot) {
            if (!entry->IsRemoved()) {
                entry->callback(argument);
            }
        }
    }

    std::vector<Ref<Entry>> entries_;
};

/// Keeps a reaction from setting itself off: `Run` does nothing while an earlier `Run` is still on the stack.
class ReentryGuard {
public:
    template <class Reaction>
    void Run(Reaction&& reaction) {
        if (std::exchange(running_, true)) {
            return;
        }
        const Release release{running_};
        std::forward<Reaction>(reaction)();
    }

private:
    struct Release {
        ~Release() { running = false; }

        bool& running;
    };

    bool running_ = false;
};

}  // namespace Fraymo
