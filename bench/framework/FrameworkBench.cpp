/*
 * Measures the framework's events, updates, tasks and timers as ratios to plain C++ doing like
 * work, so that the targets depend little on the machine's speed. The floors are virtual calls and
 * a bare coroutine; each case and its floor add to the same `total`. `Framework` registers the
 * types, launches, fills the scene with entities and pending timers, and then times each pair.
 * Last it runs the four cases again and counts their heap allocations, which relies on the timings
 * before having warmed them up.
 */
#include "bench/Suite.h"
#include "engine/platform/Runtime.h"
#include "framework/Init.h"
#include "framework/Register.h"
#include "framework/timer/TimerComponent.h"

namespace Bench {
namespace {

using namespace Drom;

constexpr int kHandlers = 8;
constexpr int kEntities = 10'000;
constexpr int kAwaits = 100;
constexpr int kPendingTimers = 10'000;
constexpr int kTimersPerPass = 10;

/// Every case and every floor does this much work a call.
int64_t total = 0;

// The floors

struct Callee {
    virtual ~Callee() = default;
    virtual void Call() = 0;
};

// Each step makes a type of its own, so that the 8 calls go to 8 different overrides, as the
// event's handlers do.
template <int kStep>
struct Adder final : Callee {
    void Call() override { total += kStep; }
};

struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() { return {}; }
        // Suspending at the end keeps the frame alive after the body is done, so the caller must
        // destroy it through `frame`.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<> frame;
};

// Kept out of line, so that the compiler can't fold the coroutine and its frame into the loop that
// measures it.
[[gnu::noinline]] BareCoroutine RunBare() {
    ++total;
    co_return;
}

// The cases

struct Ping {};

template <int kStep>
struct Ping_Add final : AEvent<Ping> {
    void Run(const Ping& /*event*/) { total += kStep; }
};

struct Ticker final : Entity, IUpdate {};

struct TickerUpdateSystem final : UpdateSystem<Ticker> {
    void Update(Ticker& /*self*/) override { ++total; }
};

[[gnu::noinline]] DromTask<> ReturnAtOnce() {
    ++total;
    co_return;
}

DromVoid AwaitMany() {
    for (int i = 0; i < kAwaits; ++i) {
        co_await ReturnAtOnce();
    }
}

// Waits again as soon as it has fired, so the number of pending timers holds steady. The period is
// 10,000 / 10 = 1000 ms; a wait that gives false ends the loop.
DromVoid WaitForEver(TimerComponent& timers, int firstWaitMs) {
    co_await timers.WaitAsync(firstWaitMs);
    while (co_await timers.WaitAsync(kPendingTimers / kTimersPerPass)) {
        ++total;
    }
}

}  // namespace

void Framework(Suite& suite) {
    const Engine::Runtime runtime({.virtualClockMs = 1'800'000'000'000});
    TypeList types;
    RegisterFramework(types);
    types.Add<TickerUpdateSystem>();
    std::vector<std::unique_ptr<Callee>> few;
    // Unpacks 0 to 7 into handlers and callees with steps 1 to 8, so one publish and one pass over
    // `few` both add 36.
    [&]<int... kStep>(std::integer_sequence<int, kStep...>) {
        types.Add<Ping_Add<kStep + 1>...>();
        (few.push_back(std::make_unique<Adder<kStep + 1>>()), ...);
    }(std::make_integer_sequence<int, kHandlers>());
    Kivo::Init::Launch(types);

    std::vector<std::unique_ptr<Callee>> many;
    for (int i = 0; i < kEntities; ++i) {
        many.push_back(std::make_unique<Adder<1>>());
        Game::Scene()->AddChild<Ticker>();
    }
    TimerComponent& timers = *Game::Scene()->AddComponent<TimerComponent>();
    for (int i = 0; i < kPendingTimers; ++i) {
        // Spreads the first waits evenly: timers 0 to 9 are due at 1 ms, 9990 to 9999 at 1000 ms.
        // With the period of 1000 ms, 10 fall due at every millisecond from then on.
        WaitForEver(timers, 1 + i / kTimersPerPass);
    }

    const auto timeOf = [&](const auto& step) {
        const auto body = [&](benchmark::State& state) {
            for (auto _ : state) {
                step();
                // Makes the compiler treat `total` as read here, so that it can't drop or merge
                // the additions.
                benchmark::ClobberMemory();
            }
        };
        return suite.Measure(body).milliseconds;
    };
    const auto callAll = [](const std::vector<std::unique_ptr<Callee>>& callees) {
        for (const auto& callee : callees) {
            callee->Call();
        }
    };
    const auto publish = [] { Game::EventSystem().Publish(Ping{}); };
    const auto update = [] { Game::EventSystem().Update(); };
    const auto await = [] { AwaitMany(); };
    const auto fireTimers = [&] {
        // One step of the clock brings one group of 10 due, which is why the time is later divided
        // by `kTimersPerPass`.
        Engine::Time::ShiftDeviceClock(1);
        timers.Update();
    };
    const double bare = timeOf([] { RunBare().frame.destroy(); });

    suite.AtMost("Publish to 8 handlers / 8 virtual calls", timeOf(publish) / timeOf([&] { callAll(few); }), 2, "x");
    suite.AtMost("update pass of 10,000 entities / as many virtual calls",
                 timeOf(update) / timeOf([&] { callAll(many); }), 4, "x");
    // A pass awaits 100 times, so its time is divided first: 3000 ns is 30 ns an await, and
    // against a bare 25 ns the ratio is 1.2.
    suite.AtMost("awaiting a task that returns at once / a bare coroutine", timeOf(await) / kAwaits / bare, 1.5, "x");
    suite.AtMost("a timer scheduled and fired, 10,000 pending / a bare coroutine",
                 timeOf(fireTimers) / kTimersPerPass / bare, 12, "x");

    // The limit is 0, so a single allocation in the 1000 rounds is a miss.
    const int64_t warm = HeapAllocations();
    for (int i = 0; i < 1000; ++i) {
        publish();
        update();
        await();
        fireTimers();
    }
    suite.AtMost("heap allocations of these four, once warm", static_cast<double>(HeapAllocations() - warm), 0, "");
}

}  // namespace Bench
