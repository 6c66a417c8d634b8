/*
 * Carries actions from other threads to the main thread through one queue, oldest first. Posting
 * from the owning thread skips the queue, while everything queued waits for the next Update call.
 * The mutex is held only while an action is added or taken, not while it runs, so an action may
 * itself post more without a deadlock.
 */
#include "framework/task/ThreadSynchronizationContext.h"

#include <utility>

#include "engine/core/Log.h"

namespace Drom {

ThreadSynchronizationContext& ThreadSynchronizationContext::Instance() {
    static ThreadSynchronizationContext instance;
    return instance;
}

void ThreadSynchronizationContext::Post(std::function<void()> action) {
    if (std::this_thread::get_id() == threadId_) {
        Engine::Guarded(action);
    } else {
        PostNext(std::move(action));
    }
}

void ThreadSynchronizationContext::PostNext(std::function<void()> action) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(action));
}

void ThreadSynchronizationContext::Update() {
    while (const std::function<void()> action = TakeOldest()) {
        Engine::Guarded(action);
    }
}

void ThreadSynchronizationContext::Clear() {
    while (TakeOldest()) {
    }
}

std::function<void()> ThreadSynchronizationContext::TakeOldest() {
    const std::scoped_lock lock(mutex_);
    if (queue_.empty()) {
        return nullptr;
    }
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    return action;
}

}  // namespace Drom
