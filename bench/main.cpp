/*
 * Runs the chosen area, or all of them in the order of their names, on one shared `Suite`, and
 * turns the outcome into the exit status.
 */
#include <CLI/CLI.hpp>

#include "bench/Suite.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(Bench::Suite&)> areas{
        {"app", Bench::App},       {"bake", Bench::Bake},   {"battle", Bench::Battle}, {"framework", Bench::Framework},
        {"player", Bench::Player}, {"world", Bench::World}, {"render", Bench::Render}, {"screens", Bench::Screens},
    };

    CLI::App app("Measures Kivo against its speed targets. The exit status is 1 when one is missed.");
    std::string only;
    bool smoke = false;
    app.add_option("AREA", only, "Measure only this area")->check(CLI::IsMember(areas));
    app.add_flag("--smoke", smoke, "Only check that the benchmarks run");
    CLI11_PARSE(app, argc, argv);

    Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    Bench::Suite suite(smoke);
    for (const auto& [name, measure] : areas) {
        if (only.empty() || only == name) {
            Engine::Guarded([&] { measure(suite); });
        }
    }
    // A logged error fails the program as a miss does, even in a smoke run, where misses are
    // forgiven.
    return suite.HasMissed() || Engine::Log::ErrorCount() > 0 ? 1 : 0;
}
