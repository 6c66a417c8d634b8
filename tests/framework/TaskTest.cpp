/*
 * Checks the coroutine tasks, timers, events and locks on a clock that the tests move by hand.
 * Most coroutines here are started without being awaited and write to a shared list of calls when
 * they resume, so the list shows both the order and what never resumed. Time passes only while a
 * test ticks, runs for a length or awaits a task. Errors that nobody awaits are expected in the
 * log.
 */
#include "engine/core/Time.h"
#include "framework/task/DromTaskHelper.h"
#include "framework/timer/CoroutineLock.h"
#include "support/FrameworkTest.h"

namespace Drom {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A coroutine can outlive the call that started it, so its parameters have to own what they refer
// to. An entity by reference is allowed because the coroutine keeps it alive; views, pointers and
// references to constants are refused.
static_assert(Detail::SafeParameter<Entity&> && Detail::SafeParameter<std::string> &&
              Detail::SafeParameter<Ref<Scene>>);
static_assert(!Detail::SafeParameter<const std::string&> && !Detail::SafeParameter<std::string_view> &&
              !Detail::SafeParameter<std::span<int>> && !Detail::SafeParameter<Entity*> &&
              !Detail::SafeParameter<const Ref<Scene>&>);

std::vector<std::string> calls;

struct Nest final : Entity {
    DromTaskCompletionSource<> pending;
};

struct Crow {
    int times;
};

struct Crow_Slow final : AEvent<Crow> {
    // Takes the event by value because it is read again after the wait.
    DromTask<> Run(Crow event) {
        co_await TimerComponent::Instance->WaitAsync(100);
        calls.push_back(fmt::format("slow {}", event.times));
    }
};

struct Crow_Broken final : AEvent<Crow> {
    void Run(const Crow& /*event*/) { throw std::runtime_error("hoarse"); }
};

struct Crow_First final : AEvent<Crow> {
    void Run(const Crow& /*event*/) { calls.emplace_back("first"); }
};

struct Crow_Second final : AEvent<Crow> {
    void Run(const Crow& /*event*/) { calls.emplace_back("second"); }
};

DromTask<> Note(std::string name, DromTask<bool> wait) {
    // The wait gives false when it was cancelled.
    calls.push_back(name + (co_await wait ? "" : " cancelled"));
}

DromTask<> Fail() {
    co_await TimerComponent::Instance->WaitFrameAsync();
    throw std::runtime_error("slip");
}

DromTask<> Hold(std::string name, int holdMs, int timeoutMs) {
    // The lock lives as long as this coroutine's frame, so it is held through the wait below and
    // released at the end.
    const ScopedCoroutineLock lock(
        co_await CoroutineLockComponentSystem::Wait(*CoroutineLockComponent::Instance, 1, 7, timeoutMs));
    calls.push_back(name);
    co_await TimerComponent::Instance->WaitAsync(holdMs);
}

struct Tasks : Testing::FrameworkTest {
    Tasks()
        : FrameworkTest([](TypeList& types) {
              // Second is registered before First, so only the order given below can make First
              // run first.
              types.Add<Crow_Second, Crow_Slow, Crow_Broken, Crow_First>();
              types.Order<Crow>({"Crow_First", "Crow_Second"});
          }) {
        calls.clear();
    }

    TimerComponent& timers = *TimerComponent::Instance;
};

TEST_F(Tasks, ACoroutinePinsItsEntityAndIsFreedWhenItsTaskIsAbandoned) {
    const auto sit = [](Nest& nest, DromTask<> until) -> DromTask<> {
        co_await until;
        calls.emplace_back(nest.IsDisposed() ? "disposed" : "alive");
    };
    for (const bool complete : {true, false}) {
        auto source = DromTask<>::Create();
        // A weak handle, so that only the waiting coroutine keeps the disposed entity alive.
        const Weak nest(scene->AddChild<Nest>());
        sit(*nest, source.Task()).Coroutine();
        nest->Dispose();
        Tick();
        EXPECT_TRUE(nest);

        if (complete) {
            source.SetResult();
            EXPECT_THROW(source.SetResult(), std::logic_error);
        }
        // In the second round this drops the source unfinished. The coroutine is then freed
        // without resuming, so "disposed" is written once, by the first round.
        source = {};
        EXPECT_FALSE(nest);
    }
    EXPECT_THAT(calls, ElementsAre("disposed"));
}

TEST_F(Tasks, ClosingFreesEveryWaiterWithoutResumingIt) {
    const Weak nest(scene->AddChild<Nest>());
    // The entity holds the source that its own coroutine awaits, and the coroutine keeps the
    // entity alive. Closing has to break this ring.
    nest->pending = DromTask<>::Create();
    [](Nest& self) -> DromVoid { co_await self.pending.Task(); }(*nest);
    Note("timer", timers.WaitAsync(1000, MakeRef<DromCancellationToken>())).Coroutine();
    Hold("holder", 1000, 0).Coroutine();
    Hold("waiter", 1000, 0).Coroutine();

    runtime.reset();
    EXPECT_FALSE(nest);
    // The holder wrote its name before it began to wait. The timer, the holder's rest and the
    // second lock request must not run on, not even as cancelled.
    EXPECT_THAT(calls, ElementsAre("holder"));
}

TEST_F(Tasks, AFailureReachesItsAwaiterOrElseTheLog) {
    EXPECT_THROW(Await(Fail()), std::runtime_error);

    Testing::ExpectedLog log;
    Fail().Coroutine();
    std::vector<DromTask<>> group;
    group.push_back(Fail());
    group.push_back(Note("slow", timers.WaitAsync(100)));
    // The failing member is logged and does not cut the wait short: the slow one still finishes
    // first. An empty group gives false.
    EXPECT_TRUE(Await(DromTaskHelper::WaitAll(std::move(group))));
    EXPECT_THAT(calls, ElementsAre("slow"));
    EXPECT_THAT(log.errors, ElementsAre("slip", "slip"));
    EXPECT_FALSE(Await(DromTaskHelper::WaitAll({})));
}

TEST_F(Tasks, HandlersRunInOrderAndOnlyPublishAsyncWaitsForThem) {
    Testing::ExpectedLog log;
    Game::EventSystem().Publish(Crow{1});
    EXPECT_THAT(calls, ElementsAre("first", "second"));

    Await(Game::EventSystem().PublishAsync(Crow{2}));
    // Publish did not wait for "slow 1". It ends while PublishAsync waits for "slow 2", ahead of
    // it because it started earlier.
    EXPECT_THAT(calls, ElementsAre("first", "second", "first", "second", "slow 1", "slow 2"));
    EXPECT_THAT(log.errors, ElementsAre("hoarse", "hoarse"));
}

TEST_F(Tasks, WaitsEndByDueTimeAndACancelResumesAtOnce) {
    auto token = MakeRef<DromCancellationToken>();
    // A second reference, since cancelling clears the token variable and the cancelled token is
    // needed below.
    const Ref<DromCancellationToken> used = token;
    Note("late", timers.WaitAsync(101)).Coroutine();
    Note("a", timers.WaitAsync(100)).Coroutine();
    Note("b", timers.WaitAsync(100)).Coroutine();
    Note("c", timers.WaitAsync(50, token)).Coroutine();
    Note("now", timers.WaitAsync(0)).Coroutine();
    CancelAndClear(token);
    RunFor(200);
    // The wait of 0 ends without a tick, before the cancel. "a" and "b" are due together and keep
    // the order they were started in, while "late" comes last although it was started first.
    EXPECT_THAT(calls, ElementsAre("now", "c cancelled", "a", "b", "late"));
    // On a cancelled token the wait throws after arming, and its timer then completes a task that nobody awaits.
    EXPECT_THROW((void)timers.WaitAsync(1, used), std::logic_error);
    EXPECT_EQ(timers.ChildCount(), 1);
    RunFor(2);
    EXPECT_EQ(timers.ChildCount(), 0);
}

TEST_F(Tasks, SettingTheClockBackDelaysDatesButNotLengths) {
    Note("length", timers.WaitAsync(1000)).Coroutine();
    Note("date", timers.WaitTillAsync(TimeHelper::ClientNow() + 1000)).Coroutine();
    RunFor(500);
    // The date is now more than an hour away, while the length ends after 500 + 550 = 1050 ms of
    // running.
    Engine::Time::ShiftDeviceClock(-TimeHelper::Hour);
    RunFor(550);
    EXPECT_THAT(calls, ElementsAre("length"));

    Engine::Time::ShiftDeviceClock(TimeHelper::Hour);
    Tick();
    EXPECT_THAT(calls, ElementsAre("length", "date"));
}

TEST_F(Tasks, ALockServesItsWaitersInTurnAndIsTakenFromALateHolder) {
    Testing::ExpectedLog log;
    Hold("late", 1000, 100).Coroutine();
    Hold("second", 0, 100).Coroutine();
    Hold("third", 0, 100).Coroutine();
    RunFor(50);
    EXPECT_THAT(calls, ElementsAre("late"));
    RunFor(100);
    // At 150 ms the late holder has lost the lock after its 100 ms, and the other two have each
    // had it in turn.
    EXPECT_THAT(calls, ElementsAre("late", "second", "third"));
    // Lets the late holder finish and release a lock it no longer has, which must add nothing to
    // the log.
    RunFor(1000);
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("coroutine lock timeout: 0 7 1")));
}

}  // namespace
}  // namespace Drom
