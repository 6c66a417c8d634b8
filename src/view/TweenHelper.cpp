#include "view/TweenHelper.h"

#include "framework/task/OnCancel.h"

namespace Kivo {
namespace {

DromTask<bool> Ending(Engine::Tween& tween) {
    const DromTaskCompletionSource<bool> ended = DromTask<bool>::Create();
    tween.OnComplete([ended] { ended.TrySetResult(true); });
    tween.OnKill([ended] { ended.TrySetResult(false); });
    return ended.Task();
}

}  // namespace

DromTask<bool> TweenHelper::WaitTween(Ref<Engine::Tween> tween, Ref<DromCancellationToken> token) {
    if (!tween->IsActive()) {
        co_return tween->IsComplete();
    }
    const Weak<Engine::Tween> running = tween;
    const OnCancel kill(token, [running] { running->Kill(); });

    // The tween's callbacks hold this coroutine, so it must not hold the tween in turn.
    DromTask<bool> ending = Ending(*std::exchange(tween, nullptr));
    co_return co_await ending;
}

}  // namespace Kivo
