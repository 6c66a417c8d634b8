/*
 * Keeps the program's paths and its wish to quit in one static `state`. Quitting only raises a
 * flag, which the main loop polls between ticks.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

namespace Engine::Application {
namespace {

struct State {
    std::filesystem::path assets;
    std::filesystem::path data;
    bool quitting = false;
    int exitCode = 0;
};

State state;

}  // namespace

const std::filesystem::path& AssetsPath() {
    return state.assets;
}

const std::filesystem::path& DataPath() {
    return state.data;
}

std::filesystem::path ProgramFolder() {
    // The link leads to the running file itself, so the working directory does not matter.
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::filesystem::path BuiltAssets() {
    return ProgramFolder().parent_path() / "assets";
}

void Quit() {
    state.quitting = true;
}

void Fail(std::string_view reason) {
    Log::Error(reason);
    Fail();
}

void Fail() {
    // A later plain `Quit` leaves the exit code at 1.
    state.exitCode = 1;
    Quit();
}

bool IsQuitting() {
    return state.quitting;
}

int ExitCode() {
    return state.exitCode;
}

void Reset(std::filesystem::path assets, std::filesystem::path data) {
    // The members not named here fall back to their defaults, which clears the flag and the exit
    // code.
    state = {.assets = std::move(assets), .data = std::move(data)};
}

}  // namespace Engine::Application
