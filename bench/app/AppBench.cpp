#include <fstream>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "bench/Suite.h"
#include "engine/platform/Application.h"
#include "framework/util/SystemHelpers.h"

namespace Bench {
namespace {

/// Plays `script` in a pilot of its own, in `folder`, and gives that process's peak memory in megabytes.
double Play(const std::filesystem::path& folder, std::string_view script, std::vector<std::string> options = {}) {
    std::ofstream(folder / "bench.pilot") << script;
    options.emplace_back("bench.pilot");
    const int process = Drom::ProcessHelper::Run(Engine::Application::ProgramFolder() / "kivo-pilot", options, folder);

    int status = 0;
    rusage usage{};
    if (wait4(process, &status, 0, &usage) != process || status != 0) {
        throw std::runtime_error("the pilot failed to play: " + std::string(script));
    }
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void App(Suite& suite) {
    const std::filesystem::path folder = Engine::Application::ProgramFolder().parent_path() / "bench";
    std::filesystem::create_directories(folder);

    // Writing the picture and quitting count too, so the true figure is a little lower.
    const auto startUp = [&](benchmark::State& state) {
        for (auto _ : state) {
            Play(folder, "await UILogin\nshot login.png\n");
        }
    };
    suite.AtMost("from process start to a drawn login screen", suite.Measure(startUp, 1).milliseconds, 700, "ms");

    // From a save of a few days, so that the farm, every list and the arena are full.
    const std::filesystem::path scripts = std::filesystem::path(KIVO_SOURCE_FOLDER) / "tests/play";
    const auto include = [&](std::string_view name) { return fmt::format("include {}\n", (scripts / name).string()); };
    const std::string debugTable = scripts / "tables/debug/setup_tbsetup.json";
    std::filesystem::remove_all(folder / "save");
    Play(folder, include("first-battle.pilot"), {"--data", "save"});
    Play(folder, include("steps/stock-the-tour.pilot"), {"--data", "save", "--no-render", "--table", debugTable});
    suite.AtMost("peak memory of the tour, with software rendering",
                 Play(folder, include("tour.pilot"), {"--data", "save"}), 300, "MB");
    suite.AtMost("peak memory of 2,000 random gestures, without a renderer",
                 Play(folder, include("steps/login.pilot") + "monkey 2000\n", {"--data", "save", "--no-render"}), 100,
                 "MB");
}

}  // namespace Bench
