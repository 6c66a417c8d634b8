#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The log, on standard error. An error is always a bug: it fails a test and ends a pilot run.
/// A text on its own is written as it is; only a text followed by arguments is a format string.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Lines below `level` stay off standard error. The watcher still sees them.
void SetConsoleLevel(Level level);

/// Sees every line. There is one watcher at a time; the previous one is returned.
using Watcher = std::function<void(Level, std::string_view)>;
Watcher SetWatcher(Watcher watcher);

/// How many errors this process has logged.
int ErrorCount();

/// The exception's message, followed by those of the exceptions nested in it.
std::string Describe(const std::exception& exception);

template <Level kLevel>
struct Channel {
    void operator()(std::string_view text) const { Write(kLevel, text); }
    void operator()(const std::exception& exception) const { Write(kLevel, Describe(exception)); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(kLevel, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
};

inline constexpr Channel<Level::Debug> Debug;
inline constexpr Channel<Level::Info> Info;
inline constexpr Channel<Level::Warning> Warning;
inline constexpr Channel<Level::Error> Error;

}  // namespace Engine::Log

namespace Engine {

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& exception) {
        Log::Error(exception);
    }
}

}  // namespace Engine
