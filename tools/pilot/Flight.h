#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <random>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/storage/Prefs.h"
#include "pilot/Options.h"

namespace Pilot {

/// One run of the engine on a virtual clock, and the hand that plays it. Points are screen pixels from the bottom left.
/// Everything that runs ticks throws once an error has been logged, unless the options say to keep going.
class Flight {
public:
    Flight(const Options& options, std::ostream& output);
    ~Flight();

    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;

    /// Does nothing once the game has quit.
    void Tick();
    void Wait(int milliseconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, int milliseconds);

    /// Queues the event and runs the tick that takes it.
    void Send(Engine::Input::Event event);
    void Touch(Engine::TouchPhase phase, Engine::Vec2 point, int finger = 0);
    /// Presses for `milliseconds` and lets go.
    void Press(Engine::Vec2 point, int milliseconds = kTapMs);
    /// Moves a finger that is down, evenly over `ticks`.
    void Slide(Engine::Vec2 from, Engine::Vec2 to, int ticks, int finger = 0);

    /// Writes one line of the script's output.
    void Print(std::string_view line);

    /// Whether one of the lines logged since the last call holds `text`. Only the latest lines are kept.
    bool WasLogged(std::string_view text);

    /// From 0 to below `count`. The game's own draws are not disturbed.
    int Draw(int count) { return static_cast<int>(random_() % static_cast<uint64_t>(count)); }

private:
    static constexpr int kTapMs = 50;
    static constexpr size_t kMostLoggedLines = 10'000;

    std::ostream& output_;
    bool keepGoing_;
    std::mt19937_64 random_;
    std::optional<std::string> firstError_;
    std::deque<std::string> logged_;
    Engine::Log::Watcher previousWatcher_;
    Engine::Prefs::WriteWatcher previousWriteWatcher_;
    std::optional<Engine::Window> window_;
    std::optional<Engine::Runtime> runtime_;
};

}  // namespace Pilot
