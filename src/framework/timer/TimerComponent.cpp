/*
 * Runs timers from a map of due time to timer ids, while each timer itself is a pooled child
 * entity found by id. Arming a timer adds both, and Update gathers the due ids and runs them one
 * by one, either completing a wait with true or calling the handler for the timer's type.
 * Cancelling completes a wait early with false. Ids are not taken out of the map when a timer
 * goes, so each use looks the child up and skips it if it is gone. All due times rest on
 * ReadClock, which makes up for a clock that is set back.
 */
#include "framework/timer/TimerComponent.h"

namespace Drom {
namespace {

/// The timer is back in its pool before the waiter resumes, ready for the waiter's next wait.
void EndWait(Ref<TimerAction> timer, bool timeCame) {
    if (!timer) {
        return;
    }
    // Moved out before Dispose, whose Destroy step clears `wait`; dropping the last producer there
    // would destroy the waiter instead of resuming it.
    const DromTaskCompletionSource<bool> wait = std::move(timer->wait);
    std::exchange(timer, nullptr)->Dispose();
    wait.SetResult(timeCame);
}

struct TimerActionAwakeSystem final : AwakeSystem<TimerAction, TimerClass, int64_t, int, Ref<RefCounted>> {
    void Awake(TimerAction& self, TimerClass timerClass, int64_t time, int type, Ref<RefCounted> object) override {
        self.TimerClass = timerClass;
        self.Time = time;
        self.Type = type;
        self.Object = std::move(object);
        // Right for timers with a handler. Wait sets the flag again after creation, since its
        // timers can be of either kind.
        self.isRelative = timerClass == TimerClass::RepeatedTimer;
    }
};

struct TimerActionDestroySystem final : DestroySystem<TimerAction> {
    void Destroy(TimerAction& self) override {
        if (self.token) {
            // The token may live longer than the timer, so it must not keep an action for a wait
            // that is over.
            std::exchange(self.token, nullptr)->Remove(self.cancelAction);
        }
        self.TimerClass = TimerClass::None;
        if (self.Object) {
            self.Object = nullptr;
        }
        self.Time = 0;
        self.Type = 0;
        if (self.wait) {
            // Still set only if the timer is disposed before its wait ended, as by Remove. The
            // waiter is then destroyed without being resumed.
            self.wait = {};
        }
    }
};

struct TimerComponentAwakeSystem final : AwakeSystem<TimerComponent> {
    void Awake(TimerComponent& self) override {
        TimerComponent::Instance = self;
        self.LoadHandlers();
    }
};

struct TimerComponentUpdateSystem final : UpdateSystem<TimerComponent> {
    void Update(TimerComponent& self) override { self.Update(); }
};

struct TimerComponentLoadSystem final : LoadSystem<TimerComponent> {
    void Load(TimerComponent& self) override { self.LoadHandlers(); }
};

struct TimerComponentDestroySystem final : DestroySystem<TimerComponent> {
    void Destroy(TimerComponent& /*self*/) override { TimerComponent::Instance = nullptr; }
};

}  // namespace

DromTask<bool> TimerComponent::WaitAsync(int64_t time, const Ref<DromCancellationToken>& cancellationToken) {
    // A zero wait is complete at once and does not look at the token.
    return time == 0 ? DromTask<bool>::FromResult(true) : Wait(ReadClock(), time, true, cancellationToken);
}

DromTask<bool> TimerComponent::WaitFrameAsync(const Ref<DromCancellationToken>& cancellationToken) {
    // Due one millisecond from now, so it ends in the first update that reads a later clock.
    return WaitAsync(1, cancellationToken);
}

DromTask<bool> TimerComponent::WaitTillAsync(int64_t tillTime, const Ref<DromCancellationToken>& cancellationToken) {
    const int64_t now = ReadClock();
    // With the clock at 1000 and a target of 1500 this waits 500, but as an absolute timer: it
    // stays due at 1500 even if the clock is set back.
    return now >= tillTime ? DromTask<bool>::FromResult(true) : Wait(now, tillTime - now, false, cancellationToken);
}

DromTask<bool> TimerComponent::Wait(int64_t now, int64_t time, bool isRelative,
                                    const Ref<DromCancellationToken>& token) {
    const int64_t id = IdGenerater::GenerateId();
    const auto timer = AddChildWithId<TimerAction>(id, FromPool{}, TimerClass::OnceWaitTimer, time, 0, nullptr);
    timer->isRelative = isRelative;
    timer->wait = DromTask<bool>::Create();
    timeId_.Add(now + time, id);

    // Armed first: on a token that is cancelled already this throws, and the timer later completes a task that nobody
    // awaits.
    if (token) {
        // Holds the id and not the timer, so a late call finds no child and EndWait does nothing.
        timer->cancelAction = token->Add([this, id] { EndWait(GetChild<TimerAction>(id), false); });
        timer->token = token;
    }
    return timer->wait.Task();
}

int64_t TimerComponent::NewOnceTimer(int64_t tillTime, int type, Ref<RefCounted> args) {
    // A time in the past only warns; the timer is still armed and runs in the next update.
    if (tillTime < ReadClock()) {
        Log::Warning("new once time too small: {}", tillTime);
    }
    const int64_t id = AddChild<TimerAction>(FromPool{}, TimerClass::OnceTimer, tillTime, type, std::move(args))->Id;
    timeId_.Add(tillTime, id);
    return id;
}

int64_t TimerComponent::NewFrameTimer(int type, Ref<RefCounted> args) {
    return NewRepeatedTimer(1, type, std::move(args));
}

int64_t TimerComponent::NewRepeatedTimer(int64_t time, int type, Ref<RefCounted> args) {
    const int64_t id = AddChild<TimerAction>(FromPool{}, TimerClass::RepeatedTimer, time, type, std::move(args))->Id;
    timeId_.Add(ReadClock() + time, id);
    return id;
}

bool TimerComponent::Remove(int64_t id) {
    const auto timer = GetChild<TimerAction>(id);
    if (timer) {
        // The id stays in `timeId_`, or in the batch being run, and Run skips it there.
        timer->Dispose();
    }
    return static_cast<bool>(timer);
}

void TimerComponent::LoadHandlers() {
    timerActions_.clear();
    for (const std::shared_ptr<ITimer>& handler : Game::EventSystem().GetTypes<ITimer>()) {
        if (handler->Type() < 0 || handler->Type() >= TimeTypeMax) {
            throw std::out_of_range(fmt::format("timer type {} is out of range", handler->Type()));
        }
        // If two handlers give the same type, the later one wins.
        timerActions_[handler->Type()] = handler;
    }
}

void TimerComponent::Update() {
    if (timeId_.empty()) {
        return;
    }

    // Collect first: what the resumed code arms belongs to a later pass, even when it is already due.
    const int64_t now = ReadClock();
    while (!timeId_.empty() && timeId_.begin()->first <= now) {
        const auto& [dueTime, ids] = *timeId_.begin();
        timeOutTimerIds_.insert(timeOutTimerIds_.end(), ids.begin(), ids.end());
        // The braces copy the key, because `dueTime` refers into the very entry that is being
        // removed.
        timeId_.Remove(int64_t{dueTime});
    }
    for (const int64_t id : timeOutTimerIds_) {
        // Guarded one by one, so that a timer that throws does not keep the rest of the batch from
        // running.
        Engine::Guarded([&] { Run(id); });
    }
    timeOutTimerIds_.clear();
}

void TimerComponent::Run(int64_t id) {
    // An earlier timer of the same batch may have removed this one.
    Ref<TimerAction> timer = GetChild<TimerAction>(id);
    if (!timer) {
        return;
    }
    if (timer->TimerClass == TimerClass::OnceWaitTimer) {
        EndWait(std::move(timer), true);
        return;
    }

    if (timer->TimerClass == TimerClass::RepeatedTimer) {
        // Armed again before the handler runs, so the timer goes on even if the handler throws,
        // and the handler can still remove it. The period counts from now and missed rounds are
        // not made up: due at 1000 with a period of 100 but run at 1030, it is next due at 1130.
        timeId_.Add(ReadClock() + timer->Time, id);
    }
    const auto handler = timerActions_.find(timer->Type);
    if (handler == timerActions_.end()) {
        Log::Error("not found timer action: {}", timer->Type);
        return;
    }
    // Passes its own reference, since the handler may remove the timer, which clears `Object`.
    handler->second->Handle(Ref(timer->Object));
}

int64_t TimerComponent::ReadClock() {
    const int64_t now = TimeHelper::ServerNow();
    // If the last reading was 10000 and this one is 4000, relative timers move back by 6000: one
    // due at 10500 becomes due at 4500 and still has 500 to go. Callers read the clock before they
    // add a new timer, so that one is not moved as well.
    if (now < lastNow_) {
        MoveRelativeTimersBack(lastNow_ - now);
    }
    lastNow_ = now;
    return now;
}

void TimerComponent::MoveRelativeTimersBack(int64_t milliseconds) {
    // The old map is swapped out first, so adding entries under new times cannot disturb the loop.
    // Ids whose timer is gone are dropped on the way.
    for (const auto& [dueTime, ids] : std::exchange(timeId_, {})) {
        for (const int64_t id : ids) {
            if (const auto timer = GetChild<TimerAction>(id)) {
                timeId_.Add(timer->isRelative ? dueTime - milliseconds : dueTime, id);
            }
        }
    }
}

void RegisterTimers(TypeList& types) {
    types.Add<TimerActionAwakeSystem, TimerActionDestroySystem, TimerComponentAwakeSystem, TimerComponentUpdateSystem,
              TimerComponentLoadSystem, TimerComponentDestroySystem>();
}

}  // namespace Drom
