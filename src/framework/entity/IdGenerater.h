#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/timer/TimeHelper.h"

namespace Drom {

namespace IdBits {
inline constexpr int kValueShift = 18;
inline constexpr int kTimeShift = 34;
}  // namespace IdBits

/// An entity id: the process in bits 0-17, a count within the second in 18-33 and 30 bits of the second above.
/// As a signed number an id is often negative; only 0 means none.
struct IdStruct {
    IdStruct(int process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
    explicit IdStruct(int64_t id);

    int64_t ToLong() const {
        return static_cast<int64_t>(uint64_t{Time} << IdBits::kTimeShift | uint64_t{Value} << IdBits::kValueShift |
                                    Process);
    }
    std::string ToString() const;

    uint32_t Time;
    uint16_t Value;
    int Process;
};

/// An instance id: the process in bits 0-17 and a running count above.
struct InstanceIdStruct {
    InstanceIdStruct(int process, uint64_t value) : Value(value), Process(process) {}
    explicit InstanceIdStruct(int64_t id);

    int64_t ToLong() const { return static_cast<int64_t>(Value << IdBits::kValueShift | Process); }
    std::string ToString() const;

    uint64_t Value;
    int Process;
};

namespace Detail {

/// The counts behind the ids; in the header, because every new entity takes two ids.
struct IdCounters {
    int process = 0;
    uint16_t value = 0;
    int64_t lastTime = 0;
    uint64_t maxConfigSceneId = 1'024'000;
};

inline IdCounters idCounters;

void WarnOfLateSecond(int64_t second);

}  // namespace Detail

namespace IdGenerater {

/// Never repeats within a run, whatever the clock does.
[[gnu::always_inline]] inline int64_t GenerateId() {
    Detail::IdCounters& counters = Detail::idCounters;
    const int64_t second = TimeHelper::ClientNowSeconds();
    if (second > std::numeric_limits<int32_t>::max()) [[unlikely]] {
        Detail::WarnOfLateSecond(second);
    }

    // The second never goes back, and one whose count has run out borrows the next.
    if (second > counters.lastTime || counters.value == std::numeric_limits<uint16_t>::max()) {
        counters.lastTime = std::max(second, counters.lastTime + 1);
        counters.value = 0;
    }
    return IdStruct(counters.process, static_cast<uint32_t>(counters.lastTime), ++counters.value).ToLong();
}

inline int64_t GenerateInstanceId() {
    Detail::IdCounters& counters = Detail::idCounters;
    return InstanceIdStruct(counters.process, ++counters.maxConfigSceneId).ToLong();
}

int64_t GenerateProcessSceneId();

int GetProcess(int64_t id);
int Process();
void SetProcess(int process);

/// Starts the counts over for a new run.
void Reset();

}  // namespace IdGenerater
}  // namespace Drom
