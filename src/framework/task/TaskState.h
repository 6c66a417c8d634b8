#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/Signal.h"
#include "framework/task/BlockPool.h"

namespace Drom {

enum class AwaiterStatus : uint8_t { Pending, Succeeded, Faulted };

namespace Detail {

Engine::Signal<const std::exception&>& ExceptionSink();

/// Hands the failure of work that nobody awaits to the sink, or to the log while the sink has no listener.
void Report(const std::exception_ptr& failure) noexcept;

[[noreturn]] void ThrowAlreadyCompleted();
[[noreturn]] void ThrowNotCompleted(bool hasResult);

/// What the producers of a task share with its one consumer.
class TaskCore : public Pooled {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;

    AwaiterStatus status = AwaiterStatus::Pending;
    bool detached = false;  ///< Nobody will await it, so a failure is reported.
    uint16_t producers = 0;
    uint32_t holders = 0;
    std::exception_ptr failure;

    /// Parks `waiter` until the task completes. Destroys it at once when the task never can.
    void Park(std::coroutine_handle<> waiter);

    /// Tells the consumer that the task has completed.
    void Announce() {
        if (waiter_) {
            Unpark().resume();
        } else if (detached && failure) {
            Report(failure);
        }
    }

    void DropProducer() noexcept {
        if (--producers == 0 && waiter_) {
            Unpark().destroy();
        }
    }

    /// Destroys every parked coroutine, also those that keep their own producer alive.
    static void AbandonAll() noexcept;

private:
    std::coroutine_handle<> Unpark() noexcept;

    std::coroutine_handle<> waiter_;
    TaskCore* previousParked_ = nullptr;
    TaskCore* nextParked_ = nullptr;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState final : TaskCore {
    std::optional<TaskValue<T>> value;
};

/// Shared ownership of a task's state.
template <class T>
class TaskStatePtr {
public:
    TaskStatePtr() = default;
    explicit TaskStatePtr(TaskState<T>* state) : state_(state) {
        if (state_ != nullptr) {
            ++state_->holders;
        }
    }
    TaskStatePtr(const TaskStatePtr& other) : TaskStatePtr(other.state_) {}
    TaskStatePtr(TaskStatePtr&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    ~TaskStatePtr() {
        if (state_ != nullptr && --state_->holders == 0) {
            delete state_;
        }
    }

    TaskStatePtr& operator=(TaskStatePtr other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }

    TaskState<T>* operator->() const { return &Engine::Detail::Checked(state_); }
    explicit operator bool() const { return state_ != nullptr; }

private:
    TaskState<T>* state_ = nullptr;
};

}  // namespace Detail
}  // namespace Drom
