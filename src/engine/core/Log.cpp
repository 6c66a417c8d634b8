#include "engine/core/Log.h"

#include <array>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

struct State {
    State() { console.set_pattern("[%^%l%$] %v"); }

    std::recursive_mutex mutex;
    spdlog::logger console{"kivo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Watcher watcher;
    int errors = 0;
};

State& TheLog() {
    static State state;
    return state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    if (level == Level::Error) {
        ++log.errors;
    }
    log.console.log(ConsoleLevel(level), text);
    if (log.watcher) {
        log.watcher(level, text);
    }
}

void SetConsoleLevel(Level level) {
    TheLog().console.set_level(ConsoleLevel(level));
}

Watcher SetWatcher(Watcher watcher) {
    return std::exchange(TheLog().watcher, std::move(watcher));
}

int ErrorCount() {
    return TheLog().errors;
}

std::string Describe(const std::exception& exception) {
    try {
        std::rethrow_if_nested(exception);
    } catch (const std::exception& cause) {
        return fmt::format("{}: {}", exception.what(), Describe(cause));
    }
    return exception.what();
}

}  // namespace Engine::Log
