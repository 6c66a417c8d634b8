/*
 * Keeps track of the coroutines parked on unfinished tasks and passes on failures that no waiter
 * will see. A parked task sits in one global list from the moment its waiter is stored until that
 * waiter is taken out to be resumed or destroyed, which lets AbandonAll reach them all. The list
 * has no lock, so parking and completing must stay on one thread.
 */
#include "framework/task/TaskState.h"

namespace Drom::Detail {
namespace {

TaskCore* lastParked = nullptr;

}  // namespace

Engine::Signal<const std::exception&>& ExceptionSink() {
    static Engine::Signal<const std::exception&> sink;
    return sink;
}

void Report(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        if (ExceptionSink().IsEmpty()) {
            Engine::Log::Error(exception);
        }
        ExceptionSink().Emit(exception);
    }
}

void ThrowAlreadyCompleted() {
    throw std::logic_error("TaskT_TransitionToFinal_AlreadyCompleted");
}

void ThrowNotCompleted(bool hasResult) {
    throw std::logic_error(
        fmt::format("{} does not allow call GetResult directly when task not completed. Please use 'await'.",
                    hasResult ? "Dromask" : "DromTask"));
}

void TaskCore::Park(std::coroutine_handle<> waiter) {
    if (waiter_ || detached) {
        throw std::logic_error("a task is awaited only once");
    }
    if (producers == 0) {
        waiter.destroy();
        return;
    }
    waiter_ = waiter;
    previousParked_ = std::exchange(lastParked, this);
    if (previousParked_ != nullptr) {
        previousParked_->nextParked_ = this;
    }
}

// Unlinks the task before giving the handle out, because resuming or destroying the waiter can
// free this very state.
std::coroutine_handle<> TaskCore::Unpark() noexcept {
    (nextParked_ != nullptr ? nextParked_->previousParked_ : lastParked) = previousParked_;
    if (previousParked_ != nullptr) {
        previousParked_->nextParked_ = nextParked_;
    }
    previousParked_ = nextParked_ = nullptr;
    return std::exchange(waiter_, nullptr);
}

void TaskCore::AbandonAll() noexcept {
    // Starts from the head each time: destroying one frame may drop producers, whose own waiters
    // then leave the list too.
    while (lastParked != nullptr) {
        lastParked->Unpark().destroy();
    }
}

}  // namespace Drom::Detail
