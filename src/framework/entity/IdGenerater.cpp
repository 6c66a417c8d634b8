/*
 * Decodes ids into their parts and gives access to the process number and counts that id creation
 * shares through one global. The decoding mirrors the shifts of `ToLong` in the header, so the two
 * must change together.
 */
#include "framework/entity/IdGenerater.h"

#include <limits>

#include "framework/Names.h"
#include "framework/timer/TimeHelper.h"

namespace Drom {
namespace {

using IdBits::kTimeShift;
using IdBits::kValueShift;

constexpr uint64_t kProcessMask = (1 << kValueShift) - 1;

Detail::IdCounters& counters = Detail::idCounters;

}  // namespace

void Detail::WarnOfLateSecond(int64_t second) {
    Log::Error("time > int.MaxValue value: {}", second);
}

// Shifts as unsigned, or a negative id would drag its sign into the time. Narrowing to 16 bits
// cuts the time off the count: 17180393475 gives time 1, value 2, process 3.
IdStruct::IdStruct(int64_t id)
    : Time(static_cast<uint64_t>(id) >> kTimeShift),
      Value(static_cast<uint16_t>(static_cast<uint64_t>(id) >> kValueShift)),
      Process(IdGenerater::GetProcess(id)) {}

std::string IdStruct::ToString() const {
    return fmt::format("process: {}, time: {}, value: {}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : Value(static_cast<uint64_t>(id) >> kValueShift), Process(IdGenerater::GetProcess(id)) {}

std::string InstanceIdStruct::ToString() const {
    return fmt::format("process: {}, value: {}", Process, Value);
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

// Also puts the process back to 0, so `SetProcess` must be called again for another number.
void IdGenerater::Reset() {
    counters = {};
}

}  // namespace Drom
