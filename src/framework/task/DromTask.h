#pragma once

#include <array>
#include <coroutine>
#include <ranges>

#include "framework/Names.h"
#include "framework/task/TaskState.h"

/// Coroutines on the main thread. A coroutine starts at once, and completing a task resumes its waiter inside the
/// completing call.
///
/// Lifetime:
/// - A coroutine keeps every reference-counted `X&` parameter alive, `*this` too. It may have been disposed by the time
///   a wait returns, so test it. Any other reference, pointer or view parameter, and any capturing lambda, fails to
///   compile: take those by value.
/// - When the last producer of a pending task goes, its waiter is destroyed without being resumed.
namespace Drom {

template <class T>
class DromTaskCompletionSource;

/// The result of asynchronous work. Await it once, or let it run on its own with `Coroutine()`.
template <class T = void>
class [[nodiscard]] DromTask {
public:
    using Value = Detail::TaskValue<T>;

    explicit DromTask(Detail::TaskStatePtr<T> state) : state_(std::move(state)) {}
    DromTask(DromTask&&) noexcept = default;
    DromTask& operator=(DromTask&&) noexcept = default;

    /// A pending task that is completed by hand.
    static DromTaskCompletionSource<T> Create() { return DromTaskCompletionSource<T>(new Detail::TaskState<T>); }

    static DromTask CompletedTask()
        requires std::is_void_v<T>
    {
        return DromTask({});
    }

    static DromTask FromResult(Value value) {
        const DromTaskCompletionSource<T> source = Create();
        source.SetResult(std::move(value));
        return source.Task();
    }

    /// Sees the failures of tasks that nobody awaits, and of cancel actions.
    static Engine::Signal<const std::exception&>& ExceptionHandler() { return Detail::ExceptionSink(); }

    bool IsCompleted() const { return !state_ || state_->status != AwaiterStatus::Pending; }

    /// The result of a completed task; rethrows its failure.
    T GetResult() {
        if (!IsCompleted()) {
            Detail::ThrowNotCompleted(!std::is_void_v<T>);
        }
        if (state_ && state_->failure) {
            std::rethrow_exception(state_->failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

    /// Fire and forget: a failure goes to `ExceptionHandler`.
    void Coroutine() {
        const Detail::TaskStatePtr<T> state = std::move(state_);
        if (state) {
            state->detached = true;
            if (state->failure) {
                Detail::Report(state->failure);
            }
        }
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) { state_->Park(waiter); }
    T await_resume() { return GetResult(); }

private:
    Detail::TaskStatePtr<T> state_;
};

using DromTaskCompleted = DromTask<>;

/// The producer's end of a task, from `DromTask<T>::Create()`; empty by default. Copies produce the same task.
///
/// Hand it to whoever will complete it and await only its `Task()`: a coroutine that keeps a copy for itself stays
/// parked until the game closes if the others go away.
template <class T = void>
class DromTaskCompletionSource {
public:
    using Value = Detail::TaskValue<T>;

    DromTaskCompletionSource() = default;
    explicit DromTaskCompletionSource(Detail::TaskState<T>* state) : state_(state) { ++state->producers; }
    DromTaskCompletionSource(const DromTaskCompletionSource& other) : state_(other.state_) {
        if (state_) {
            ++state_->producers;
        }
    }
    DromTaskCompletionSource(DromTaskCompletionSource&&) noexcept = default;
    ~DromTaskCompletionSource() {
        if (state_) {
            state_->DropProducer();
        }
    }

    DromTaskCompletionSource& operator=(const DromTaskCompletionSource& other) {
        return *this = DromTaskCompletionSource(other);
    }
    /// The task it produced before loses this producer.
    DromTaskCompletionSource& operator=(DromTaskCompletionSource&& other) noexcept {
        DromTaskCompletionSource old(std::move(*this));
        state_ = std::move(other.state_);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(state_); }
    AwaiterStatus Status() const { return state_->status; }
    bool IsCompleted() const { return Status() != AwaiterStatus::Pending; }
    DromTask<T> Task() const { return DromTask<T>(state_); }

    /// The waiter runs inside this call, and may destroy this source.
    void SetResult(Value value = {}) const {
        if (!TrySetResult(std::move(value))) {
            Detail::ThrowAlreadyCompleted();
        }
    }

    void SetException(std::exception_ptr failure) const {
        if (!TrySetException(std::move(failure))) {
            Detail::ThrowAlreadyCompleted();
        }
    }

    bool TrySetResult(Value value = {}) const {
        if (IsCompleted()) {
            return false;
        }
        state_->value.emplace(std::move(value));
        Finish(state_, AwaiterStatus::Succeeded);
        return true;
    }

    bool TrySetException(std::exception_ptr failure) const {
        if (IsCompleted()) {
            return false;
        }
        state_->failure = std::move(failure);
        Finish(state_, AwaiterStatus::Faulted);
        return true;
    }

private:
    static void Finish(Detail::TaskStatePtr<T> state, AwaiterStatus status) {
        state->status = status;
        state->Announce();
    }

    Detail::TaskStatePtr<T> state_;
};

/// The result of a coroutine that nobody can await. Its failure goes to `DromTask<>::ExceptionHandler`.
struct DromVoid {
    void Coroutine() const {}
};

/// The base of objects that live as long as the game, whose members may therefore be coroutines.
struct OutlivesTasks {};

namespace Detail {

template <class Param>
concept Pinned = std::is_lvalue_reference_v<Param> && std::convertible_to<std::remove_cvref_t<Param>*, RefCounted*>;

template <class Param>
concept SafeParameter =
    Pinned<Param> ||
    (std::is_reference_v<Param> &&
     (std::is_empty_v<std::remove_cvref_t<Param>> || std::derived_from<std::remove_cvref_t<Param>, OutlivesTasks>)) ||
    (!std::is_reference_v<Param> && !std::is_pointer_v<Param> && !std::ranges::borrowed_range<Param>);

/// The part of every promise that sees the coroutine's declared parameters.
template <class... Params>
class Pins : public Pooled {
public:
    template <class... Args>
    explicit Pins(const Args&... args) {
        // Checked here and not in the class, where a lambda's own type is still incomplete.
        static_assert((SafeParameter<Params> && ...),
                      "a coroutine outlives its caller: pass entities as X&, all else by value, and capture nothing");
        [[maybe_unused]] size_t next = 0;
        (Pin(args, next), ...);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

private:
    template <class Arg>
    void Pin(const Arg& arg, size_t& next) {
        if constexpr (((Pinned<Params> && std::same_as<std::remove_cvref_t<Params>, Arg>) || ...)) {
            pins_[next++] = const_cast<Arg*>(&arg);
        }
    }

    std::array<Ref<RefCounted>, (size_t{Pinned<Params>} + ... + 0)> pins_;
};

template <class T>
class TaskPromiseCore {
public:
    TaskPromiseCore() { state_->producers = 1; }
    ~TaskPromiseCore() {
        if (state_) {
            state_->DropProducer();
        }
    }

    DromTask<T> get_return_object() { return DromTask<T>(state_); }
    void unhandled_exception() noexcept { state_->failure = std::current_exception(); }

    /// The frame goes first, so that the waiter never runs on top of a finished coroutine's parameters.
    struct Finish : std::suspend_always {
        TaskPromiseCore* promise;

        void await_suspend(std::coroutine_handle<> frame) const noexcept {
            const TaskStatePtr<T> state = std::move(promise->state_);
            frame.destroy();
            state->status = state->failure ? AwaiterStatus::Faulted : AwaiterStatus::Succeeded;
            state->Announce();
        }
    };
    Finish final_suspend() noexcept { return {.promise = this}; }

protected:
    TaskStatePtr<T> state_{new TaskState<T>};
};

template <class T, class... Params>
struct TaskPromise final : Pins<Params...>, TaskPromiseCore<T> {
    using Pins<Params...>::Pins;

    void return_value(T value) { this->state_->value.emplace(std::move(value)); }
};

template <class... Params>
struct TaskPromise<void, Params...> final : Pins<Params...>, TaskPromiseCore<void> {
    using Pins<Params...>::Pins;

    void return_void() {}
};

template <class... Params>
struct VoidPromise final : Pins<Params...> {
    using Pins<Params...>::Pins;

    DromVoid get_return_object() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { Report(std::current_exception()); }
};

}  // namespace Detail
}  // namespace Drom

template <class T, class... Params>
struct std::coroutine_traits<Drom::DromTask<T>, Params...> {
    using promise_type = Drom::Detail::TaskPromise<T, Params...>;
};

template <class... Params>
struct std::coroutine_traits<Drom::DromVoid, Params...> {
    using promise_type = Drom::Detail::VoidPromise<Params...>;
};
