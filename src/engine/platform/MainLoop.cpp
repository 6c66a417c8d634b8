/*
 * Sleeps until a tick is nearly due, polls the window, runs the due ticks and then draws at most
 * one picture. `TickClock` works out the number of ticks, and a signal reaches the loop through
 * `signalled`.
 */
#include "engine/platform/MainLoop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"

namespace Engine {
namespace {

constexpr std::chrono::nanoseconds kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kTicksPerSecond;

/// A tick may run this early, so that the jitter of a 60 Hz display does not turn single ticks into none and two.
constexpr std::chrono::milliseconds kSlack(3);

std::atomic<bool> signalled = false;

/// While it lives, SIGINT and SIGTERM only raise `signalled`.
class QuitSignals {
public:
    QuitSignals() { signalled = false; }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals() {
        std::signal(SIGINT, previousInterrupt_);
        std::signal(SIGTERM, previousTerminate_);
    }

private:
    using Handler = void (*)(int);

    static void Raise(int /*signal*/) { signalled = true; }

    // `std::signal` returns the handler it replaces, which the destructor puts back.
    Handler previousInterrupt_ = std::signal(SIGINT, Raise);
    Handler previousTerminate_ = std::signal(SIGTERM, Raise);
};

}  // namespace

int TickClock::TakeDueTicks(Clock::time_point now) {
    int ticks = 0;
    // With the next tick at 100 ms, a call at 98 ms already takes it.
    while (nextTick_ <= now + kSlack) {
        if (ticks == kMostTicksPerPicture) {
            // Still behind after the most ticks allowed: the backlog is dropped. At 60 Hz, a stall
            // of one second runs 6 ticks and loses about 54.
            nextTick_ = now + kTick;
            break;
        }
        nextTick_ += kTick;
        ++ticks;
    }
    return ticks;
}

void RunMainLoop(Runtime& runtime, Window& window) {
    const QuitSignals quitSignals;
    TickClock clock(TickClock::Clock::now());
    while (!Application::IsQuitting()) {
        // The same slack as in `TakeDueTicks`, so that a tick is due on waking.
        std::this_thread::sleep_until(clock.NextTick() - kSlack);
        window.PollEvents();
        if (signalled) {
            Application::Quit();
        }

        // A tick that quits also cancels the ticks still due.
        for (int due = clock.TakeDueTicks(TickClock::Clock::now()); due > 0 && !Application::IsQuitting(); --due) {
            runtime.Tick();
        }
        if (!window.IsMinimised() && !Application::IsQuitting()) {
            Rendering::DrawPicture();
            window.Present();
        }
    }
}

}  // namespace Engine
