#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>

#include "bench/Suite.h"
#include "framework/util/SystemHelpers.h"

namespace Bench {
namespace {

/// Plays `script` in a pilot of its own, in `folder`, and gives that process's peak memory in megabytes.
double Play(const std::filesystem::path& folder, std::string_view script, std::vector<std::string> options = {}) {
    std::ofstream(folder / "bench.pilot") << script;
    options.emplace_back("bench.pilot");
    const int process = Drom::ProcessHelper::Run(BinFolder() / "kivo-pilot", options, folder);

    int status = 0;
    rusage usage{};
    if (wait4(process, &status, 0, &usage) != process || status != 0) {
        throw std::runtime_error("the pilot failed to play: " + std::string(script));
    }
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void App(Suite& suite) {
    const std::filesystem::path folder = BinFolder().parent_path() / "bench";
    std::filesystem::create_directories(folder);

    // Writing the picture and quitting count too, so the true figure is a little lower.
    const auto startUp = [&](benchmark::State& state) {
        for (auto _ : state) {
            Play(folder, "await UILogin\nshot login.png\n");
        }
    };
    suite.AtMost("from process start to a drawn login screen", suite.Measure(startUp, 1).milliseconds, 700, "ms");
}

}  // namespace Bench
