#include "framework/entity/IdGenerater.h"

#include <limits>

#include "framework/Names.h"
#include "framework/timer/TimeHelper.h"

namespace Drom {
namespace {

constexpr int kValueShift = 18;
constexpr int kTimeShift = 34;
constexpr uint64_t kProcessMask = (1 << kValueShift) - 1;

struct Counters {
    int process = 0;
    uint16_t value = 0;
    int64_t lastTime = 0;
    uint64_t maxConfigSceneId = 1'024'000;
};

Counters counters;

}  // namespace

IdStruct::IdStruct(int64_t id)
    : Time(static_cast<uint64_t>(id) >> kTimeShift),
      Value(static_cast<uint16_t>(static_cast<uint64_t>(id) >> kValueShift)),
      Process(IdGenerater::GetProcess(id)) {}

int64_t IdStruct::ToLong() const {
    return static_cast<int64_t>(uint64_t{Time} << kTimeShift | uint64_t{Value} << kValueShift | Process);
}

std::string IdStruct::ToString() const {
    return fmt::format("process: {}, time: {}, value: {}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : Value(static_cast<uint64_t>(id) >> kValueShift), Process(IdGenerater::GetProcess(id)) {}

int64_t InstanceIdStruct::ToLong() const {
    return static_cast<int64_t>(Value << kValueShift | Process);
}

std::string InstanceIdStruct::ToString() const {
    return fmt::format("process: {}, value: {}", Process, Value);
}

int64_t IdGenerater::GenerateId() {
    const int64_t second = TimeHelper::ClientNowSeconds();
    if (second > std::numeric_limits<int32_t>::max()) {
        Log::Error("time > int.MaxValue value: {}", second);
    }

    // The second never goes back, and one whose count has run out borrows the next.
    if (second > counters.lastTime || counters.value == std::numeric_limits<uint16_t>::max()) {
        counters.lastTime = std::max(second, counters.lastTime + 1);
        counters.value = 0;
    }
    return IdStruct(counters.process, static_cast<uint32_t>(counters.lastTime), ++counters.value).ToLong();
}

int64_t IdGenerater::GenerateInstanceId() {
    return InstanceIdStruct(counters.process, ++counters.maxConfigSceneId).ToLong();
}

int64_t IdGenerater::GenerateProcessSceneId() {
    return counters.process;
}

int IdGenerater::GetProcess(int64_t id) {
    return static_cast<int>(id & kProcessMask);
}

int IdGenerater::Process() {
    return counters.process;
}

void IdGenerater::SetProcess(int process) {
    counters.process = process;
}

void IdGenerater::Reset() {
    counters = {};
}

}  // namespace Drom
