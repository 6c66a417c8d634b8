#pragma once

#include <deque>
#include <map>

#include "framework/Game.h"
#include "framework/util/MultiMap.h"

namespace Drom {

namespace CoroutineLockType {
inline constexpr int None = 0;  ///< Also marks a lock whose time-out has fired.
inline constexpr int Location = 1;
inline constexpr int ActorLocationSender = 2;
inline constexpr int Mailbox = 3;
inline constexpr int UnitId = 4;
inline constexpr int DB = 5;
inline constexpr int Resources = 6;
inline constexpr int ResourcesLoader = 7;
inline constexpr int Max = 100;
}  // namespace CoroutineLockType

/// Holds one key. Disposing it lets the next waiter in at the next update.
struct CoroutineLock final : Entity, IAwake<int, int64_t, int>, IDestroy {
    int coroutineLockType = CoroutineLockType::None;
    int64_t key = 0;
    int level = 0;  ///< 1 for a key's first holder, and one more at each hand-over.
};

/// Disposes a lock on every way out of a scope.
class ScopedCoroutineLock {
public:
    explicit ScopedCoroutineLock(Ref<CoroutineLock> lock) : lock_(std::move(lock)) {}
    ScopedCoroutineLock(const ScopedCoroutineLock&) = delete;
    ~ScopedCoroutineLock() { lock_->Dispose(); }

private:
    Ref<CoroutineLock> lock_;
};

struct CoroutineLockInfo {
    DromTaskCompletionSource<Ref<CoroutineLock>> Tcs;
    int Time;
};

/// The waiters of one key, first come first served.
using CoroutineLockQueue = std::deque<CoroutineLockInfo>;

/// The keys of one lock type; a key is held exactly while it has a queue.
using CoroutineLockQueueType = std::map<int64_t, CoroutineLockQueue>;

struct CoroutineLockTimer {
    Weak<Drom::CoroutineLock> CoroutineLock;
    int64_t CoroutineLockInstanceId;
};

/// Puts asynchronous work on one key in a row.
struct CoroutineLockComponent final : Entity, IAwake<>, IUpdate, IDestroy {
    static inline Weak<CoroutineLockComponent> Instance;

    struct HandOver {
        int type;
        int64_t key;
        int level;
    };

    std::vector<CoroutineLockQueueType> list;  ///< By lock type.
    std::deque<HandOver> nextFrameRun;
    MultiMap<int64_t, CoroutineLockTimer> timers;  ///< By due frame time.
    int64_t idGenerator = 0;
};

namespace CoroutineLockComponentSystem {

/// `time` is how many milliseconds the lock may be held before the key is taken away; 0 or less is for ever.
DromTask<Ref<CoroutineLock>> Wait(CoroutineLockComponent& self, int coroutineLockType, int64_t key, int time);

}  // namespace CoroutineLockComponentSystem

void RegisterCoroutineLocks(TypeList& types);

}  // namespace Drom
