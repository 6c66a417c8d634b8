/*
 * Adds up the deltas it is fed until they reach a period, then calls back once or once for each
 * full period.
 */
#include "framework/util/GameTimer.h"

#include <stdexcept>

#include <fmt/format.h>

namespace GameUtils {

GameTimer::GameTimer(float maxTime) : maxTime_(maxTime) {
    if (maxTime <= 0) {
        throw std::invalid_argument("_maxTime can not be 0 or negative");
    }
}

GameTimer& GameTimer::UpdateAsFinish(float delta, std::function<void()> onFinish) {
    if (IsFinished()) {
        return *this;
    }
    time_ += delta;
    onFinish_ = onFinish;
    if (IsFinished() && onFinish) {
        onFinish();
    }
    return *this;
}

void GameTimer::UpdateAsRepeat(float delta, std::function<void()> onRepeat) {
    if (maxTime_ < delta) {
        throw std::invalid_argument(fmt::format("_maxTime too small, delta:{} > _maxTime:{}", delta, maxTime_));
    }
    time_ += delta;
    onFinish_ = onRepeat;

    // With period 1, time 0.75 and delta 0.5, this gives one call and leaves 0.25. The remainder
    // is settled first because a callback may destroy the timer; the second loop touches only
    // locals.
    int periods = 0;
    for (; maxTime_ > 0 && time_ >= maxTime_; time_ -= maxTime_) {
        ++periods;
    }
    for (; periods > 0 && onRepeat; --periods) {
        onRepeat();
    }
}

}  // namespace GameUtils
