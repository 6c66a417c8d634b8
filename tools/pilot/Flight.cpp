/*
 * Runs the engine on a virtual clock and feeds it input. Waiting, sending, touching and sliding
 * all come down to Tick, which also follows the fight and turns a logged error into an exception.
 * The log watcher set in the constructor fills the stored error and the kept lines that Tick and
 * WasLogged read. Watchers that were there before are kept and put back at the end.
 */
#include "pilot/Flight.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "pilot/Game.h"

namespace Pilot {

using namespace Engine;

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

// Rounds up, so that a wait is never shorter than asked: if a second had 60 ticks, 50 ms would be
// exactly 3 ticks and 51 ms would be 4. The product is made in 64 bits, as it could overflow an
// int.
int64_t TicksIn(int milliseconds) {
    return (int64_t{milliseconds} * Time::kTicksPerSecond + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond;
}

/// What the file holds once a write is over, in few words: a text by its length and CRC-32, anything else as it is.
std::string DescribeStore(const PrefMap& values) {
    nlohmann::json described = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            const auto* bytes = reinterpret_cast<const Bytef*>(text->data());
            described[key] = {"text", text->size(), crc32_z(crc32_z(0, nullptr, 0), bytes, text->size())};
        } else if (const auto* whole = std::get_if<int64_t>(&value)) {
            // Each value is a list that opens with its kind, which keeps an integer 1 apart from a
            // real 1.
            described[key] = {"integer", *whole};
        } else if (const auto* real = std::get_if<double>(&value)) {
            described[key] = {"real", *real};
        } else if (std::holds_alternative<StoredNull>(value)) {
            described[key] = {"null"};
        }
    }
    // By default the library throws on a key that is not valid UTF-8; here the bad bytes are
    // replaced.
    return described.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Flight::Flight(const Options& options, std::ostream& output)
    : output_(output), keepGoing_(options.keepGoing), random_(options.seed) {
    if (!options.noRender) {
        window_.emplace(WindowOptions{.width = options.size.x, .height = options.size.y, .offScreen = true});
    }
    // Set without a window too, since touch points are measured against this size.
    Screen::SetSize(options.size.x, options.size.y);
    runtime_.emplace(RuntimeOptions{.assets = options.assets,
                                    .data = options.data,
                                    .seed = options.seed,
                                    .virtualClockMs = options.clockSeconds * kMillisecondsPerSecond});

    previousWatcher_ = Log::SetWatcher([this](Log::Level level, std::string_view text) {
        // Only the first error is kept. Nothing is thrown from inside the watcher; Tick does that
        // once the engine's own tick has returned.
        if (level == Log::Level::Error && !firstError_) {
            firstError_ = text;
        }
        if (logged_.size() == kMostLoggedLines) {
            logged_.pop_front();
        }
        logged_.emplace_back(text);
    });
    if (options.printWrites) {
        previousWriteWatcher_ = Prefs::SetWriteWatcher([this](Prefs::WriteStage stage, const PrefMap& values) {
            switch (stage) {
                case Prefs::WriteStage::Begins:
                    Print("write begins " + DescribeStore(values));
                    break;
                case Prefs::WriteStage::Written:
                    Print("write ends");
                    break;
                case Prefs::WriteStage::Failed:
                    Print("write fails");
                    break;
            }
        });
    }
}

Flight::~Flight() {
    // The quit writes the last changes.
    runtime_.reset();
    // Put back only after the quit, so that its writes and log lines still reach this flight. Both
    // watchers of the flight hold `this` and must not outlive it.
    Prefs::SetWriteWatcher(std::move(previousWriteWatcher_));
    Log::SetWatcher(std::move(previousWatcher_));
}

void Flight::Tick() {
    if (!Application::IsQuitting()) {
        runtime_->Tick();
        Game::FollowTheFight();
    }
    // Stands outside the branch above, so an error is also reported after the game has quit. The
    // stored error is not cleared: without keepGoing_, every later Tick throws again.
    if (firstError_ && !keepGoing_) {
        throw std::runtime_error("an error was logged: " + *firstError_);
    }
}

void Flight::Wait(int milliseconds) {
    WaitUntil([] { return false; }, milliseconds);
}

bool Flight::WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    // The condition is tested before the first tick and after each one, the last included. Two
    // ticks allow three tests, and 0 ms still allows one.
    for (int64_t left = TicksIn(milliseconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Tick();
    }
    return true;
}

void Flight::Send(Input::Event event) {
    if (Application::IsQuitting()) {
        throw std::runtime_error("the game has quit");
    }
    Input::Push(std::move(event));
    Tick();
}

void Flight::Touch(TouchPhase phase, Vec2 point, int finger) {
    Send(Input::FingerEvent{phase, point, finger});
}

// Each Touch runs a tick of its own, so even a press of 0 ms begins and ends in different ticks.
void Flight::Press(Vec2 point, int milliseconds) {
    Touch(TouchPhase::Began, point);
    Wait(milliseconds);
    Touch(TouchPhase::Ended, point);
}

void Flight::Slide(Vec2 from, Vec2 to, int ticks, int finger) {
    for (int tick = 1; tick <= ticks; ++tick) {
        // The first step has already left `from` and the last lands on `to`: four ticks go to
        // 0.25, 0.5, 0.75 and 1 of the way.
        Touch(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(tick) / static_cast<float>(ticks)), finger);
    }
}

bool Flight::WasLogged(std::string_view text) {
    const bool found =
        std::ranges::any_of(logged_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    logged_.clear();
    return found;
}

void Flight::Print(std::string_view line) {
    // Flushed, so that a program that drives the pilot through a pipe reads each answer as it comes.
    output_ << line << '\n' << std::flush;
}

}  // namespace Pilot
