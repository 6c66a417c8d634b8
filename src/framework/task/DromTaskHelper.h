#pragma once

#include <vector>

#include "framework/task/DromCancellationToken.h"
#include "framework/task/DromTask.h"

/// Waits for several tasks. Both give false for no tasks, and false when the token is cancelled by the time they end;
/// cancelling does not shorten the wait. A task that fails is reported to `ExceptionHandler` and counts as finished.
namespace Drom::DromTaskHelper {

DromTask<bool> WaitAll(std::vector<DromTask<>> tasks, Ref<DromCancellationToken> cancellationToken = nullptr);
DromTask<bool> WaitAny(std::vector<DromTask<>> tasks, Ref<DromCancellationToken> cancellationToken = nullptr);

/// A task for the next time `signal` is emitted. It is abandoned when the signal is cleared or destroyed first.
DromTask<> WaitFor(Engine::Signal<>& signal);

/// A task without a producer: awaiting it ends the waiting coroutine, and all that wait for that, without a word.
inline DromTask<> Abandon() {
    return DromTask<>::Create().Task();
}

}  // namespace Drom::DromTaskHelper
