/*
 * Grants a key to one holder at a time and hands it on in order of asking. A free key is granted
 * at once; later callers get a pending task that is queued under the key. Disposing a lock, or
 * holding it past its time, only records a hand-over, and the component's next update completes
 * the first waiter's task with a fresh lock or frees the key if nobody waits.
 */
#include "framework/timer/CoroutineLock.h"

namespace Drom {
namespace {

constexpr int kSuspiciousLevel = 100;

Ref<CoroutineLock> CreateCoroutineLock(CoroutineLockComponent& self, int type, int64_t key, int time, int level) {
    const auto lock = self.AddChildWithId<CoroutineLock>(++self.idGenerator, FromPool{}, type, key, level);
    // The time limit starts when the lock is granted, not when it was asked for: granted at frame
    // time 5000 with a time of 300, it is due at 5300.
    if (time > 0) {
        self.timers.Add(TimeHelper::ClientFrameTime() + time, {lock, lock->InstanceId});
    }
    return lock;
}

void RunNextCoroutine(CoroutineLockComponent& self, const CoroutineLock& lock) {
    // Tested with == so that a long chain warns once, as level 99 hands over to 100.
    if (lock.level + 1 == kSuspiciousLevel) {
        Log::Warning("too much coroutine level: {} {}", lock.coroutineLockType, lock.key);
    }
    self.nextFrameRun.push_back({lock.coroutineLockType, lock.key, lock.level + 1});
}

void Notify(CoroutineLockComponent& self, CoroutineLockComponent::HandOver handOver) {
    CoroutineLockQueueType& keys = self.list.at(handOver.type);
    const auto held = keys.find(handOver.key);
    if (held == keys.end()) {
        return;
    }
    // Only a hand-over that finds no waiter frees the key. Until then its empty queue marks it as
    // held, and new callers line up.
    if (held->second.empty()) {
        keys.erase(held);
        return;
    }
    // Taken off the queue before SetResult, because the waiter runs inside that call and may
    // change the queue by asking for the same key again.
    const CoroutineLockInfo next = std::move(held->second.front());
    held->second.pop_front();
    next.Tcs.SetResult(CreateCoroutineLock(self, handOver.type, handOver.key, next.Time, handOver.level));
}

void TimeoutCheck(CoroutineLockComponent& self) {
    while (!self.timers.empty() && self.timers.begin()->first <= TimeHelper::ClientFrameTime()) {
        const int64_t dueTime = self.timers.begin()->first;
        for (const auto& [lock, instanceId] : self.timers[dueTime]) {
            // Locks are pooled, so a live object is not enough: the instance id noted when the
            // timer was set must still match, or the timer belongs to an earlier use.
            if (lock && lock->InstanceId == instanceId) {
                RunNextCoroutine(self, *lock);
                // Set after the hand-over, which still reads the type. When the late holder
                // disposes the lock at last, None keeps Destroy from handing the key over a second
                // time.
                lock->coroutineLockType = CoroutineLockType::None;
            }
        }
        self.timers.Remove(dueTime);
    }
}

struct CoroutineLockComponentAwakeSystem final : AwakeSystem<CoroutineLockComponent> {
    void Awake(CoroutineLockComponent& self) override {
        CoroutineLockComponent::Instance = self;
        // Makes types 0 to 99 valid indexes; `list.at` throws for any other.
        self.list.resize(CoroutineLockType::Max);
    }
};

struct CoroutineLockComponentUpdateSystem final : UpdateSystem<CoroutineLockComponent> {
    void Update(CoroutineLockComponent& self) override {
        TimeoutCheck(self);
        // Also handles what is queued meanwhile, so a waiter that releases its lock before it
        // suspends lets the next one in during the same update.
        while (!self.nextFrameRun.empty()) {
            const CoroutineLockComponent::HandOver handOver = self.nextFrameRun.front();
            self.nextFrameRun.pop_front();
            Notify(self, handOver);
        }
    }
};

struct CoroutineLockComponentDestroySystem final : DestroySystem<CoroutineLockComponent> {
    void Destroy(CoroutineLockComponent& self) override {
        CoroutineLockComponent::Instance = nullptr;
        // Drops the queued completion sources. A coroutine whose task has no other producer is
        // destroyed here without being resumed.
        self.list.clear();
        self.nextFrameRun.clear();
        self.timers.clear();
    }
};

struct CoroutineLockAwakeSystem final : AwakeSystem<CoroutineLock, int, int64_t, int> {
    void Awake(CoroutineLock& self, int type, int64_t key, int level) override {
        self.coroutineLockType = type;
        self.key = key;
        self.level = level;
    }
};

struct CoroutineLockDestroySystem final : DestroySystem<CoroutineLock> {
    void Destroy(CoroutineLock& self) override {
        if (self.coroutineLockType == CoroutineLockType::None) {
            Log::Error("coroutine lock timeout: {} {} {}", self.coroutineLockType, self.key, self.level);
            return;
        }
        RunNextCoroutine(*self.GetParent<CoroutineLockComponent>(), self);
    }
};

}  // namespace

DromTask<Ref<CoroutineLock>> CoroutineLockComponentSystem::Wait(CoroutineLockComponent& self, int coroutineLockType,
                                                                int64_t key, int time) {
    using LockTask = DromTask<Ref<CoroutineLock>>;
    // One lookup both tests and takes the key: if it was absent, the new empty queue already marks
    // it as held.
    const auto [held, wasFree] = self.list.at(coroutineLockType).try_emplace(key);
    if (wasFree) {
        return LockTask::FromResult(CreateCoroutineLock(self, coroutineLockType, key, time, 1));
    }
    held->second.push_back({LockTask::Create(), time});
    return held->second.back().Tcs.Task();
}

void RegisterCoroutineLocks(TypeList& types) {
    types.Add<CoroutineLockComponentAwakeSystem, CoroutineLockComponentUpdateSystem,
              CoroutineLockComponentDestroySystem, CoroutineLockAwakeSystem, CoroutineLockDestroySystem>();
}

}  // namespace Drom
