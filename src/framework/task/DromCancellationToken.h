#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/Names.h"

namespace Drom {

/// Cancels the waits that were given it. A token is used up once cancelled: a new wait on it throws.
class DromCancellationToken final : public RefCounted {
public:
    /// Throws on a cancelled token.
    Engine::ListenerId Add(std::function<void()> action);
    void Remove(Engine::ListenerId id);

    /// Runs the actions, oldest first; cancelled waits resume inside this call. One that throws is reported and skips
    /// the rest.
    void Cancel();

    bool IsCancel() const { return cancelled_; }
    /// Nothing is waiting on it. Throws on a cancelled token.
    bool IsComplete() const;

private:
    void ThrowIfCancelled() const;

    std::vector<std::pair<Engine::ListenerId, std::function<void()>>> actions_;
    uint32_t lastId_ = 0;
    bool cancelled_ = false;
};

/// Empties `token`, then cancels what it held, if anything. In this order the resumed code sees the field cleared and
/// may put a new token there.
void CancelAndClear(Ref<DromCancellationToken>& token);

}  // namespace Drom
