#pragma once

#include <functional>

namespace GameUtils {

/// A countdown in whatever unit it is fed. The callback given to an update replaces the stored one.
class GameTimer {
public:
    /// Throws unless `maxTime` is above 0.
    explicit GameTimer(float maxTime);

    bool IsFinished() const { return time_ >= maxTime_; }
    bool IsRunning() const { return time_ < maxTime_; }
    float Time() const { return time_; }
    float MaxTime() const { return maxTime_; }
    void SetMaxTime(float maxTime) { maxTime_ = maxTime; }
    void Reset() { time_ = 0; }

    /// Calls back once, in the update that reaches the period. The callback may destroy the timer.
    GameTimer& UpdateAsFinish(float delta, std::function<void()> onFinish = nullptr);

    /// Calls back once for each period and carries the rest over. Throws when `delta` is above the period.
    /// The callback may destroy the timer.
    void UpdateAsRepeat(float delta, std::function<void()> onRepeat = nullptr);

    void OnFinish(std::function<void()> callback) { onFinish_ = std::move(callback); }
    void OnRepeat(std::function<void()> callback) { onFinish_ = std::move(callback); }

private:
    float maxTime_;
    float time_ = 0;
    std::function<void()> onFinish_;
};

}  // namespace GameUtils
