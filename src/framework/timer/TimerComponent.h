#pragma once

#include <map>
#include <memory>

#include "framework/Game.h"
#include "framework/util/MultiMap.h"

namespace Drom {

enum class TimerClass { None, OnceTimer, OnceWaitTimer, RepeatedTimer };

/// Indices of typed timer handlers.
namespace TimerType {
inline constexpr int WaitTimer = 0;
inline constexpr int SessionIdleChecker = 1;
inline constexpr int ActorLocationSenderChecker = 2;
inline constexpr int ActorMessageSenderChecker = 3;
inline constexpr int AiTimer = 1002;
inline constexpr int MatchTimer = 1003;
}  // namespace TimerType

/// Handles the typed timers of one index.
struct ITimer : Registered {
    virtual int Type() const = 0;
    virtual void Handle(const Ref<RefCounted>& args) = 0;
};

template <class T, int kType>
struct ATimer : ITimer {
    /// `args` is empty when the timer's argument is no `T`.
    virtual void Run(Ref<T> args) = 0;

    int Type() const final { return kType; }
    void Handle(const Ref<RefCounted>& args) final { Run(args.As<T>()); }
};

/// One armed timer; its id is the timer's id.
struct TimerAction final : Entity, IAwake<Drom::TimerClass, int64_t, int, Ref<RefCounted>>, IDestroy {
    // What firing a wait reads comes first, right after the entity's own fields.
    Drom::TimerClass TimerClass = TimerClass::None;
    bool isRelative = false;  ///< Due after a length of time, and not at a date.
    Ref<RefCounted> Object;
    DromTaskCompletionSource<bool> wait;
    Ref<DromCancellationToken> token;

    int64_t Time = 0;  ///< A wait's length, a repeated timer's period or a once timer's due time.
    int Type = 0;
    Engine::ListenerId cancelAction{};
};

/// Waits and timers in milliseconds of client time, which the time scale does not touch. Timers fire in the order of
/// their due times, and those of one millisecond in the order they were armed.
class TimerComponent final : public Entity, public IAwake<>, public IUpdate, public ILoad, public IDestroy {
public:
    static inline Weak<TimerComponent> Instance;
    static constexpr int TimeTypeMax = 10'000;

    /// The waits give true when the time came and false when they were cancelled; on a token that is already
    /// cancelled they throw. A wait of 0 is over at once. Setting the clock back does not lengthen it.
    DromTask<bool> WaitAsync(int64_t time, const Ref<DromCancellationToken>& cancellationToken = nullptr);
    DromTask<bool> WaitFrameAsync(const Ref<DromCancellationToken>& cancellationToken = nullptr);
    DromTask<bool> WaitTillAsync(int64_t tillTime, const Ref<DromCancellationToken>& cancellationToken = nullptr);

    /// Typed timers call the `ITimer` of index `type`. They live until they are removed.
    int64_t NewOnceTimer(int64_t tillTime, int type, Ref<RefCounted> args);
    int64_t NewFrameTimer(int type, Ref<RefCounted> args);
    int64_t NewRepeatedTimer(int64_t time, int type, Ref<RefCounted> args);

    /// False when `id` is no live timer.
    bool Remove(int64_t id);
    /// `Remove`, and `id` becomes 0.
    bool RemoveAndClear(int64_t& id) { return Remove(std::exchange(id, 0)); }

    void LoadHandlers();
    void Update();

private:
    int64_t ReadClock();
    void MoveRelativeTimersBack(int64_t milliseconds);
    DromTask<bool> Wait(int64_t now, int64_t time, bool isRelative, const Ref<DromCancellationToken>& token);
    void Run(int64_t id);

    MultiMap<int64_t, int64_t> timeId_;  ///< Due time to timer ids; a removed timer's id stays until it is due.
    std::vector<int64_t> timeOutTimerIds_;
    std::map<int, std::shared_ptr<ITimer>> timerActions_;
    int64_t lastNow_ = 0;
};

/// Whole milliseconds of `seconds`, truncated.
inline int64_t Milliseconds(float seconds) {
    return Engine::ToInt(seconds * 1000);
}

void RegisterTimers(TypeList& types);

}  // namespace Drom
