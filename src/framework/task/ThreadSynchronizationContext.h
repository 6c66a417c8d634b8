#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Drom {

/// Brings work from other threads onto the main thread, the one that first asks for the instance.
/// What the work throws is logged.
class ThreadSynchronizationContext {
public:
    static ThreadSynchronizationContext& Instance();

    /// Runs `action` at once on the main thread; from any other, at the start of the next frame.
    void Post(std::function<void()> action);

    /// Queues `action` on whichever thread.
    void PostNext(std::function<void()> action);

    /// Runs the queue dry, what is added meanwhile too.
    void Update();

    /// Drops what is still queued.
    void Clear();

private:
    std::function<void()> TakeOldest();

    const std::thread::id threadId_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace Drom
