#pragma once

#include <cstdint>
#include <string>

namespace Drom {

/// An entity id: the process in bits 0-17, a count within the second in 18-33 and 30 bits of the second above.
/// As a signed number an id is often negative; only 0 means none.
struct IdStruct {
    IdStruct(int process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
    explicit IdStruct(int64_t id);

    int64_t ToLong() const;
    std::string ToString() const;

    uint32_t Time;
    uint16_t Value;
    int Process;
};

/// An instance id: the process in bits 0-17 and a running count above.
struct InstanceIdStruct {
    InstanceIdStruct(int process, uint64_t value) : Value(value), Process(process) {}
    explicit InstanceIdStruct(int64_t id);

    int64_t ToLong() const;
    std::string ToString() const;

    uint64_t Value;
    int Process;
};

namespace IdGenerater {

/// Never repeats within a run, whatever the clock does.
int64_t GenerateId();
int64_t GenerateInstanceId();
int64_t GenerateProcessSceneId();

int GetProcess(int64_t id);
int Process();
void SetProcess(int process);

/// Starts the counts over for a new run.
void Reset();

}  // namespace IdGenerater
}  // namespace Drom
