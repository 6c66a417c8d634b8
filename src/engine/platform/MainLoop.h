#pragma once

#include <chrono>

#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"

namespace Engine {

/// Turns real time into ticks at a fixed 60 Hz. A slow machine runs several ticks a picture; only after a long stall
/// is time dropped.
class TickClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMostTicksPerPicture = 6;

    explicit TickClock(Clock::time_point start) : nextTick_(start) {}

    /// How many ticks to run now. They count as run.
    int TakeDueTicks(Clock::time_point now);

    Clock::time_point NextTick() const { return nextTick_; }

private:
    Clock::time_point nextTick_;
};

/// Ticks and draws until the application quits, which closing the window, SIGINT and SIGTERM ask it to.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace Engine
