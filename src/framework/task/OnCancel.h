#pragma once

#include <functional>

#include "framework/task/DromCancellationToken.h"

namespace Drom {

/// Runs `action` if `token` is cancelled while this object lives. An empty token never is.
class OnCancel {
public:
    OnCancel(Ref<DromCancellationToken> token, std::function<void()> action) : token_(std::move(token)) {
        if (token_) {
            id_ = token_->Add(std::move(action));
        }
    }

    ~OnCancel() {
        if (token_) {
            token_->Remove(id_);
        }
    }

    OnCancel(const OnCancel&) = delete;
    OnCancel& operator=(const OnCancel&) = delete;

private:
    Ref<DromCancellationToken> token_;
    Engine::ListenerId id_{};
};

}  // namespace Drom
