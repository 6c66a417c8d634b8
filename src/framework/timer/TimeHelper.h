#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Time.h"

namespace Drom {

using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Client time: milliseconds since 1970 on the device's local wall clock. It jumps when the player sets the clock.
/// There is no server, so server time is the same.
class TimeInfo {
public:
    static TimeInfo& Instance();

    int64_t ServerMinusClientTime = 0;
    int64_t FrameTime = ClientNow();  ///< Client time when this frame's updates began.
    int TimeZone = 0;                 ///< Hours that `ToDateTime` adds and `Transition` takes away.

    int64_t ClientNow() const { return Engine::Time::DeviceClockMs(); }
    int64_t ServerNow() const { return ClientNow() + ServerMinusClientTime; }
    int64_t ClientFrameTime() const { return FrameTime; }
    int64_t ServerFrameTime() const { return FrameTime + ServerMinusClientTime; }
    void Update() { FrameTime = ClientNow(); }

    DateTime ToDateTime(int64_t timeStamp) const { return Epoch() + std::chrono::milliseconds(timeStamp); }
    int64_t Transition(DateTime date) const { return (date - Epoch()).count(); }

    void Dispose() { *this = {}; }

private:
    DateTime Epoch() const { return DateTime(std::chrono::hours(TimeZone)); }
};

inline TimeInfo& TimeInfo::Instance() {
    static TimeInfo instance;
    return instance;
}

namespace TimeHelper {

inline constexpr int64_t OneDay = 86'400'000;
inline constexpr int64_t Hour = 3'600'000;
inline constexpr int64_t Minute = 60'000;

inline int64_t ClientNow() {
    return TimeInfo::Instance().ClientNow();
}

inline int64_t Now() {
    return ClientNow();
}

inline int64_t ClientNowSeconds() {
    return ClientNow() / 1000;
}

inline int64_t ServerNow() {
    return TimeInfo::Instance().ServerNow();
}

inline int64_t ClientFrameTime() {
    return TimeInfo::Instance().ClientFrameTime();
}

inline int64_t ServerFrameTime() {
    return TimeInfo::Instance().ServerFrameTime();
}

inline DateTime DateTimeNow() {
    return DateTime(std::chrono::milliseconds(ClientNow()));
}

}  // namespace TimeHelper
}  // namespace Drom
