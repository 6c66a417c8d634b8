#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Kivo::TweenHelper {

/// True when the tween completes, false when it is killed first. Cancelling `token` kills it.
/// The tween loses its own completion and kill callbacks.
DromTask<bool> WaitTween(Ref<Engine::Tween> tween, Ref<DromCancellationToken> token = nullptr);

}  // namespace Kivo::TweenHelper
