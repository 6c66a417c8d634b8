#pragma once

#include <cstdint>
#include <optional>

/// Every clock of the game. Game time moves in fixed ticks; the device clock is the real one or a virtual one.
namespace Engine::Time {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

/// Seconds of game time in this tick: `kTickSeconds` times the scale that the tick began with.
float DeltaTime();

/// Seconds of game time since the start; stands still at scale 0.
double GameTime();

/// Seconds of ticks since the start, whatever the scale.
double UnscaledTime();

int64_t FrameCount();

/// 0 pauses, 1 is normal, 2 is double speed. A change counts from the next tick.
float TimeScale();
void SetTimeScale(float scale);

/// Milliseconds since 1970 on the device's local wall clock. The player can set it back.
int64_t DeviceClockMs();

/// Moves the device clock, as a player does who changes the date.
void ShiftDeviceClock(int64_t milliseconds);

/// Starts over at tick 0. With `virtualClockMs` the device clock starts there and moves only with the ticks.
void Reset(std::optional<int64_t> virtualClockMs);

/// Begins the next tick.
void Advance();

}  // namespace Engine::Time
