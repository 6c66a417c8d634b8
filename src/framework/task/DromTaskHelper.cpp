/*
 * Joins several tasks into one by counting them. Each task gets its own coroutine, which awaits it
 * and then raises a shared counter, and the one that reaches the wanted count completes the task
 * on which the combined wait is parked. Waiting for all and waiting for any differ only in that
 * count.
 */
#include "framework/task/DromTaskHelper.h"

namespace Drom::DromTaskHelper {
namespace {

/// Opens when the expected number of tasks has passed it.
struct CoroutineBlocker final : RefCounted {
    explicit CoroutineBlocker(size_t count) : count(count) {}

    size_t count;
    size_t passed = 0;
    DromTaskCompletionSource<> open = DromTask<>::Create();
};

DromVoid PassWhenDone(CoroutineBlocker& blocker, DromTask<> task) {
    try {
        co_await task;
    } catch (const std::exception&) {
        Detail::Report(std::current_exception());
    }
    // Compared with == because SetResult throws on a second call: with three tasks and a count of
    // 1, the later two arrive at 2 and 3 and leave it alone.
    if (++blocker.passed == blocker.count) {
        blocker.open.SetResult();
    }
}

/// Only the waiting tasks hold the blocker, so the wait is abandoned with the last of them.
DromTask<> Block(std::vector<DromTask<>>& tasks, size_t count) {
    const auto blocker = MakeRef<CoroutineBlocker>(count);
    for (DromTask<>& task : tasks) {
        PassWhenDone(*blocker, std::move(task));
    }
    return blocker->open.Task();
}

DromTask<bool> WaitForCount(std::vector<DromTask<>> tasks, size_t count, Ref<DromCancellationToken> token) {
    if (tasks.empty()) {
        co_return false;
    }
    co_await Block(tasks, count);
    co_return !token || !token->IsCancel();
}

}  // namespace

DromTask<bool> WaitAll(std::vector<DromTask<>> tasks, Ref<DromCancellationToken> cancellationToken) {
    // Read before the move, which takes the tasks out of the vector.
    const size_t count = tasks.size();
    return WaitForCount(std::move(tasks), count, std::move(cancellationToken));
}

DromTask<bool> WaitAny(std::vector<DromTask<>> tasks, Ref<DromCancellationToken> cancellationToken) {
    return WaitForCount(std::move(tasks), 1, std::move(cancellationToken));
}

DromTask<> WaitFor(Engine::Signal<>& signal) {
    const DromTaskCompletionSource<> source = DromTask<>::Create();
    // Nothing here takes the listener off again, so a later emission must find TrySetResult, which
    // then just returns false.
    signal.Add([source] { source.TrySetResult(); });
    return source.Task();
}

}  // namespace Drom::DromTaskHelper
