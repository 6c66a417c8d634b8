/*
 * Keeps one shared set of clocks that `Advance` moves a tick at a time. Unscaled time and the
 * virtual device clock are computed from the frame count, so they gather no rounding error, while
 * game time is summed because the scale may differ from tick to tick. The real device clock
 * ignores ticks and reads the system time.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace Engine::Time {
namespace {

struct Clocks {
    int64_t frame = 0;
    double gameTime = 0;
    float scale = 1;
    float delta = kTickSeconds;
    std::optional<int64_t> virtualStartMs;
    int64_t shiftMs = 0;
};

Clocks clocks;

int64_t LocalWallClockMs() {
    using namespace std::chrono;
    const int64_t utcMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();

    // Looking up the time zone is slow, and its offset only changes on a whole second.
    static std::time_t lookedUpAt = 0;
    static int64_t offsetMs = 0;
    if (const std::time_t second = utcMs / 1000; second != lookedUpAt) {
        std::tm local{};
        localtime_r(&second, &local);
        lookedUpAt = second;
        // The offset is in seconds east of UTC: one hour ahead is 3600, or 3600000 ms.
        offsetMs = local.tm_gmtoff * 1000;
    }
    return utcMs + offsetMs;
}

}  // namespace

float DeltaTime() {
    return clocks.delta;
}

double GameTime() {
    return clocks.gameTime;
}

double UnscaledTime() {
    return static_cast<double>(clocks.frame) / kTicksPerSecond;
}

int64_t FrameCount() {
    return clocks.frame;
}

float TimeScale() {
    return clocks.scale;
}

void SetTimeScale(float scale) {
    clocks.scale = scale;
}

int64_t DeviceClockMs() {
    if (clocks.virtualStartMs) {
        // Multiplying before dividing keeps parts of a second: frame 90 gives 1500 ms, where
        // dividing first would give 1000.
        return *clocks.virtualStartMs + clocks.frame * 1000 / kTicksPerSecond + clocks.shiftMs;
    }
    return LocalWallClockMs() + clocks.shiftMs;
}

void ShiftDeviceClock(int64_t milliseconds) {
    clocks.shiftMs += milliseconds;
}

void Reset(std::optional<int64_t> virtualClockMs) {
    // Fields not named here return to their defaults, so the scale is 1 again and the shift 0.
    clocks = {.virtualStartMs = virtualClockMs};
}

void Advance() {
    ++clocks.frame;
    clocks.delta = kTickSeconds * clocks.scale;
    clocks.gameTime += static_cast<double>(clocks.scale) / kTicksPerSecond;
}

}  // namespace Engine::Time
