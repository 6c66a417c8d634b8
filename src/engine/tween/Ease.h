#pragma once

namespace Engine {

/// How a tween spreads its way over its time. "In" starts gently, "Out" arrives gently.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutQuint, InOutQuint, InOutSine, OutBack };

/// The share of the way covered at `progress` (0..1) of the time. Exactly 0 and 1 at the two ends.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
