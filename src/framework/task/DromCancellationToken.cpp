/*
 * Holds the actions that end pending waits and runs them once on cancelling. A wait adds its
 * action and removes it by id when it ends normally.
 */
#include "framework/task/DromCancellationToken.h"

#include "framework/task/TaskState.h"

namespace Drom {

Engine::ListenerId DromCancellationToken::Add(std::function<void()> action) {
    ThrowIfCancelled();
    return actions_.emplace_back(Engine::ListenerId{++lastId_}, std::move(action)).first;
}

void DromCancellationToken::Remove(Engine::ListenerId id) {
    // An unknown id is ignored, as happens when a resumed wait removes itself during Cancel, which
    // has already emptied the list.
    std::erase_if(actions_, [id](const auto& entry) { return entry.first == id; });
}

void DromCancellationToken::Cancel() {
    // Set before the actions run, so a nested Cancel returns at once and a new Add throws.
    if (std::exchange(cancelled_, true)) {
        return;
    }
    // The resumed code may drop this token, so nothing below touches it.
    const auto actions = std::exchange(actions_, {});
    try {
        for (const auto& [id, action] : actions) {
            action();
        }
    } catch (const std::exception&) {
        Detail::Report(std::current_exception());
    }
}

bool DromCancellationToken::IsComplete() const {
    ThrowIfCancelled();
    return actions_.empty();
}

void DromCancellationToken::ThrowIfCancelled() const {
    if (cancelled_) {
        throw std::logic_error("the cancellation token is already cancelled");
    }
}

void CancelAndClear(Ref<DromCancellationToken>& token) {
    if (const Ref<DromCancellationToken> taken = std::exchange(token, nullptr)) {
        taken->Cancel();
    }
}

}  // namespace Drom
