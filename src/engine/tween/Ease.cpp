/*
 * Answers both ends itself, which also clamps progress outside 0..1, and hands the rest to the
 * matching GLM easing function.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) {
        return 0;
    }
    if (progress >= 1) {
        return 1;
    }

    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return glm::quadraticEaseIn(progress);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(progress);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(progress);
        case Ease::OutQuint:
            return glm::quinticEaseOut(progress);
        case Ease::InOutQuint:
            return glm::quinticEaseInOut(progress);
        case Ease::InOutSine:
            return glm::sineEaseInOut(progress);
        case Ease::OutBack:
            // Rises above 1 before it settles, so whatever consumes the share must cope with that.
            return glm::backEaseOut(progress);
    }
    // Reached by `Linear`, whose share equals its progress.
    return progress;
}

}  // namespace Engine
